/*
 * Keeps one entity's states, their transitions and their memory. AiGraphComponent places states in
 * its own room, or outside once that is full, and links each to the one before; the brain then
 * adds transitions, which are tested in the order they were added.
 */
#include "gameplay/actors/ai/ai_state.h"

#include <algorithm>

namespace dravelund {

void BaseAiState::OnStateEnter(Entity) {
    // Cleared before the event, so a listener that marks the state finished at once is not undone.
    _hasFinished = false;
    StateStartEvent.Raise(*this);
}

void BaseAiState::OnStateExit(Entity) {
    StateExitEvent.Raise(*this);
}

void BaseAiState::AddTransition(StateTransitionData transition) {
    if (_transitionCount < TransitionsInPlace) {
        _transitionsInPlace[_transitionCount++] = std::move(transition);
        return;
    }
    // The third transition moves the first two out as well, since Transitions() hands out one
    // unbroken span. Spans taken earlier must not be used after that.
    if (_moreTransitions.empty())
        _moreTransitions.assign(std::make_move_iterator(_transitionsInPlace.begin()),
                                std::make_move_iterator(_transitionsInPlace.end()));
    _moreTransitions.push_back(std::move(transition));
    ++_transitionCount;
}

std::span<const StateTransitionData> BaseAiState::Transitions() const {
    if (_transitionCount <= TransitionsInPlace) return {_transitionsInPlace.data(), _transitionCount};
    return _moreTransitions;
}

void BaseAiState::MarkAsFinished() {
    _hasFinished = true;
    StateFinishedEvent.Raise(*this);
}

void AiGraphComponent::Recycle() {
    while (_last)
        std::destroy_at(std::exchange(_last, _last->_before));
    _used = 0;
    _outside.clear();
}

std::vector<BaseAiState*> AiGraphComponent::States() const {
    std::vector<BaseAiState*> states;
    for (BaseAiState* state = _last; state; state = state->_before)
        states.push_back(state);
    std::ranges::reverse(states);
    return states;
}

void* AiGraphComponent::Allocate(std::size_t size) {
    void* free = _room + _used;
    std::size_t left = Room - _used;
    // Moves `free` up to a line boundary and takes the gap off `left`. If the room starts on a
    // boundary and 100 bytes are used, a state of 200 lies at 128, and 328 are used then.
    if (std::align(LineSize, size, free, left)) {
        _used = Room - left + size;
        return free;
    }
    return _outside.emplace_back(std::make_unique_for_overwrite<std::byte[]>(size)).get();
}

bool TriggerState::IsSatisfied(Entity entity) const {
    // With no predicates, All holds and Any does not.
    const auto holds = [entity](const AiPredicate& predicate) { return predicate(entity); };
    return TriggerMode == TriggerModeEnum::All ? std::ranges::all_of(Predicates, holds)
                                               : std::ranges::any_of(Predicates, holds);
}

} // namespace dravelund
