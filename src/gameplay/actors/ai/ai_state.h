#pragma once

#include "engine/base/event.h"
#include "engine/ecs/entity.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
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

    // Once, as AddState gives the state to its entity.
    virtual void OnAdded(Entity) {}
    virtual void OnStateEnter(Entity entity);
    virtual void OnStateExit(Entity entity);

    // The first one whose condition holds is taken.
    void AddTransition(StateTransitionData transition);
    std::span<const StateTransitionData> Transitions() const;

    // Whether it has done its work since it was entered. Only a transition leaves it.
    bool HasFinished() const { return _hasFinished; }
    // Raises the event at every call.
    void MarkAsFinished();
    void MarkAsUnFinished() { _hasFinished = false; }

    // What a frame reads of a state, the flag and the events, comes first; then the transitions, the first few in
    // place, so that a check of a state with few of them reads no memory elsewhere.
    Event<BaseAiState&> StateStartEvent;
    Event<BaseAiState&> StateExitEvent;
    Event<BaseAiState&> StateFinishedEvent;

private:
    friend class AiGraphComponent;

    static constexpr std::uint32_t TransitionsInPlace = 2;

    bool _hasFinished = true;
    std::uint32_t _transitionCount = 0;
    BaseAiState* _before = nullptr; // the one made before it in the same graph
    std::array<StateTransitionData, TransitionsInPlace> _transitionsInPlace;
    std::vector<StateTransitionData> _moreTransitions; // all of them, once they are more than fit in place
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

// Owns the entity's states, so that they may point to each other freely. They lie side by side in the component,
// each from the start of a cache line, and only a graph larger than that room takes memory of its own for the rest.
class AiGraphComponent {
public:
    AiGraphComponent() = default;
    AiGraphComponent(const AiGraphComponent&) = delete;
    AiGraphComponent& operator=(const AiGraphComponent&) = delete;
    ~AiGraphComponent() { Recycle(); }

    // Ends the states, the last made first.
    void Recycle();

    template <std::derived_from<BaseAiState> T, class... Args>
    T& Emplace(Args&&... args) {
        T& state = *std::construct_at(static_cast<T*>(Allocate(sizeof(T))), std::forward<Args>(args)...);
        state._before = std::exchange(_last, &state);
        return state;
    }

    // In the order they were made.
    std::vector<BaseAiState*> States() const;
    // Of the memory that the component holds in itself, for states.
    static constexpr std::size_t Room = 704;

private:
    static constexpr std::size_t LineSize = 64;

    void* Allocate(std::size_t size);

    BaseAiState* _last = nullptr;
    std::size_t _used = 0;
    std::vector<std::unique_ptr<std::byte[]>> _outside;
    alignas(std::max_align_t) std::byte _room[Room];
};

// A new state that lives as long as the entity. It is not entered.
template <std::derived_from<BaseAiState> T, class... Args>
T& AddState(Entity entity, Args&&... args) {
    T& state = entity.Get<AiGraphComponent>().Emplace<T>(std::forward<Args>(args)...);
    state.OnAdded(entity);
    return state;
}

enum class TriggerModeEnum { Any, All };

// A state that runs beside the main one for as long as its predicates hold.
struct TriggerState {
    TriggerState(BaseAiState* state, TriggerModeEnum triggerMode, std::vector<AiPredicate> predicates)
        : State(state), Predicates(std::move(predicates)), TriggerMode(triggerMode) {}

    bool IsSatisfied(Entity entity) const;

    bool IsActive = false;
    BaseAiState* State = nullptr;
    std::vector<AiPredicate> Predicates;
    TriggerModeEnum TriggerMode = TriggerModeEnum::Any;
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
