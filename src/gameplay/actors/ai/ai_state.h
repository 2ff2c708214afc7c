#pragma once

#include "engine/base/event.h"
#include "engine/ecs/entity.h"

#include <functional>
#include <memory>
#include <vector>

namespace dravelund {

namespace engine {
class SystemList;
}
class BaseAiState;

using AiPredicate = std::function<bool(Entity)>;

struct StateTransitionData {
    BaseAiState* TransitionState = nullptr;
    AiPredicate Condition;
};

// One node of one entity's graph of behaviour. Derive from AiState, and make one with AddState.
class BaseAiState {
public:
    BaseAiState() = default;
    BaseAiState(const BaseAiState&) = delete;
    BaseAiState& operator=(const BaseAiState&) = delete;
    virtual ~BaseAiState() = default;

    virtual void OnStateEnter(Entity entity);
    virtual void OnStateExit(Entity entity);

    // The first one whose condition holds is taken.
    void AddTransition(StateTransitionData transition) { _transitions.push_back(std::move(transition)); }
    const std::vector<StateTransitionData>& Transitions() const { return _transitions; }

    // Whether it has done its work since it was entered. Only a transition leaves it.
    bool HasFinished() const { return _hasFinished; }
    // Raises the event at every call.
    void MarkAsFinished();
    void MarkAsUnFinished() { _hasFinished = false; }

    Event<BaseAiState&> StateStartEvent;
    Event<BaseAiState&> StateExitEvent;
    Event<BaseAiState&> StateFinishedEvent;

private:
    std::vector<StateTransitionData> _transitions;
    bool _hasFinished = true;
};

// On an entity while it is in a state of that class.
template <class T>
struct AiStateComponent {
    T* State = nullptr;
};

// The base of a state class, which marks the entity for the class's update system:
//
//     class AiIdleState : public AiState<AiIdleState>
template <class Self>
class AiState : public BaseAiState {
public:
    void OnStateEnter(Entity entity) override {
        entity.Get<AiStateComponent<Self>>().State = static_cast<Self*>(this);
        SetUp(entity);
        BaseAiState::OnStateEnter(entity);
    }

    void OnStateExit(Entity entity) override {
        entity.Del<AiStateComponent<Self>>();
        TearDown(entity);
        BaseAiState::OnStateExit(entity);
    }

private:
    // Only Self derives from it.
    AiState() = default;
    friend Self;

    virtual void SetUp(Entity) {}
    virtual void TearDown(Entity) {}
};

// Owns the entity's states, so that they may point to each other freely.
struct AiGraphComponent {
    void Recycle() { States.clear(); }

    std::vector<std::shared_ptr<BaseAiState>> States;
};

// A new state that lives as long as the entity. It is not entered.
template <std::derived_from<BaseAiState> T, class... Args>
T& AddState(Entity entity, Args&&... args) {
    auto state = std::make_shared<T>(std::forward<Args>(args)...);
    entity.Get<AiGraphComponent>().States.push_back(state);
    return *state;
}

enum class TriggerModeEnum { Any, All };

// A state that runs beside the main one for as long as its predicates hold.
struct TriggerState {
    bool IsSatisfied(Entity entity) const;

    BaseAiState* State = nullptr;
    TriggerModeEnum TriggerMode = TriggerModeEnum::Any;
    std::vector<AiPredicate> Predicates;
    bool IsActive = false;
};

struct TriggerStatesContainerComponent {
    std::vector<TriggerState> TriggerStates;
};

// One-frame.
struct SwitchBehaviourStateEvent {
    BaseAiState* From = nullptr;
    BaseAiState* To = nullptr;
};

} // namespace dravelund
