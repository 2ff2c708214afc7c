#pragma once

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/names.h"
#include "engine/content/fields.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/ai/ai_brain.h"
#include "gameplay/actors/ai/ai_extensions.h"
#include "gameplay/actors/ai/ai_state.h"

#include <deque>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

namespace dravelund {

// One authored sequence of a boss's states, by the names of its brain's enumeration. A name may come back.
template <class StatesEnum>
class LinearStateMachine {
public:
    LinearStateMachine() = default;
    explicit LinearStateMachine(std::vector<StatesEnum> states) : _states(std::move(states)) {}

    void Describe(Fields& fields) { fields("states", _states); }

    void Enter() { _activeStateIdx = -1; }
    // So an empty one has finished before it began.
    bool HasFinished() const { return _activeStateIdx >= static_cast<int>(_states.size()) - 1; }

    StatesEnum Traverse() {
        if (HasFinished()) throw Error("No states left to traverse");
        return _states[++_activeStateIdx];
    }

private:
    std::vector<StatesEnum> _states;
    int _activeStateIdx = -1;
};

// The base of the boss brains. A boss plays the states of one sequence in order, each when the one before has
// finished, then those of the next sequence, and round again without end. Interruptions (a shield, a cast at a hero
// who comes close) are wired by the boss brain before it calls SetupStates here, so they come first; they are not
// registered, never appear in a sequence, and hand back to the first registered state.
template <class StatesEnum>
class ComplexAiBrain : public BaseAiBrain {
public:
    void Describe(Fields& fields) override { fields("stateMachines", _stateMachines); }

protected:
    void RegisterState(BaseAiState& state, StatesEnum value) {
        if (!_enumToStateDict.emplace(value, &state).second)
            throw Error("The state {0} is registered twice", EnumName(value));
        _allStates.push_back(&state);
        _statesConditionDict[&state] = false;
        state.StateStartEvent.Subscribe(this, &ComplexAiBrain::HandleStateStartEvent);
        state.StateFinishedEvent.Subscribe(this, &ComplexAiBrain::HandleStateFinishedEvent);
    }

    // From every state registered so far, and back to it.
    template <class AbilityState>
    void RegisterAbilityAnyTransition(AbilityState& abilityState) {
        for (BaseAiState* state : _allStates)
            AddAbilityState(abilityState, *state, *state);
    }

    template <class ShieldState>
    void RegisterShieldStateAnyTransition(ShieldState& shieldState) {
        for (BaseAiState* state : _allStates)
            AddShieldState(shieldState, *state, *state);
    }

    // The generic part, which each boss brain calls last.
    void SetupStates(Entity entity) override {
        if (const auto* id = entity.TryGet<CharacterIdComponent>()) _characterId = id->CharacterId;
        for (LinearStateMachine<StatesEnum>& machine : _stateMachines)
            _stateMachinesQueue.push_back(&machine);
        for (BaseAiState* from : _allStates)
            for (BaseAiState* to : _allStates)
                from->AddTransition(
                    {to, [this, from, to](Entity) { return _statesConditionDict[to] && from->HasFinished(); }});
        MoveToNextState().OnStateEnter(entity);
    }

    // Marks the state that comes next, and returns it.
    BaseAiState& MoveToNextState() {
        if (_stateMachines.empty()) throw Error("StackMachine [HelicopterBossAiBrain] is empty.");
        if (!_activeStateMachine || _activeStateMachine->HasFinished()) {
            _activeStateMachine = _stateMachinesQueue.front();
            _stateMachinesQueue.pop_front();
            _stateMachinesQueue.push_back(_activeStateMachine);
            _activeStateMachine->Enter();
        }
        const StatesEnum value = _activeStateMachine->Traverse();
        const auto found = _enumToStateDict.find(value);
        if (found == _enumToStateDict.end())
            throw Error("The sequence names {0}, which this brain has not registered", EnumName(value));
        _statesConditionDict[found->second] = true;
        Log::Info("{0} plays {1}", _characterId, EnumName(value));
        return *found->second;
    }

private:
    void HandleStateStartEvent(BaseAiState& state) { _statesConditionDict[&state] = false; }

    // A state may finish again before the transition takes the boss out of it; only the first finish counts, or the
    // sequence would skip ahead.
    void HandleStateFinishedEvent(BaseAiState&) {
        for (const auto& [state, marked] : _statesConditionDict)
            if (marked) return;
        MoveToNextState();
    }

    std::vector<LinearStateMachine<StatesEnum>> _stateMachines;
    std::deque<LinearStateMachine<StatesEnum>*> _stateMachinesQueue;
    LinearStateMachine<StatesEnum>* _activeStateMachine = nullptr;
    std::vector<BaseAiState*> _allStates;
    std::map<StatesEnum, BaseAiState*> _enumToStateDict;
    std::unordered_map<const BaseAiState*, bool> _statesConditionDict;
    std::string _characterId; // For the log.
};

} // namespace dravelund
