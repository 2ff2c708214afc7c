#include "gameplay/actors/ai/ai_state.h"

#include <algorithm>

namespace dravelund {

void BaseAiState::OnStateEnter(Entity) {
    _hasFinished = false;
    StateStartEvent.Raise(*this);
}

void BaseAiState::OnStateExit(Entity) {
    StateExitEvent.Raise(*this);
}

void BaseAiState::MarkAsFinished() {
    _hasFinished = true;
    StateFinishedEvent.Raise(*this);
}

bool TriggerState::IsSatisfied(Entity entity) const {
    const auto holds = [entity](const AiPredicate& predicate) { return predicate(entity); };
    return TriggerMode == TriggerModeEnum::All ? std::ranges::all_of(Predicates, holds)
                                               : std::ranges::any_of(Predicates, holds);
}

} // namespace dravelund
