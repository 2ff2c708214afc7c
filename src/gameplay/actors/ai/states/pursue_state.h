#pragma once

#include "gameplay/actors/ai/ai_state.h"

namespace dravelund {

// Chases the target through the crowd. It counts as finished whenever it stands next to it.
class AiPursueState : public AiState<AiPursueState> {
public:
    static void AddUpdateSystem(SystemList& systems);
};

} // namespace dravelund
