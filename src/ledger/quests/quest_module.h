#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// One-frame events of the scenario world, added straight onto a quest's entity by its handler.
struct StartQuestEvent {};
struct ActivateQuestEvent {};
struct CompleteQuestEvent {};

// Moves each quest through its start, its activation and its end: at the end it pays the rewards and the quest goes.
class QuestModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
