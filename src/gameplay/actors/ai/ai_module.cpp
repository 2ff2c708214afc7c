#include "gameplay/actors/ai/ai_module.h"

#include "core/ecs/chunk_iterate.h"
#include "gameplay/actors/ai/states/ability_state.h"
#include "gameplay/actors/ai/states/charge_state.h"
#include "gameplay/actors/ai/states/idle_state.h"
#include "gameplay/actors/ai/states/melee_attack_state.h"
#include "gameplay/actors/ai/states/move_around_sides_state.h"
#include "gameplay/actors/ai/states/pursue_from_distance_state.h"
#include "gameplay/actors/ai/states/pursue_state.h"
#include "gameplay/actors/ai/states/shield_state.h"
#include "gameplay/actors/ai/states/spawn_enemies_state.h"
#include "gameplay/actors/ai/states/wander_around_state.h"
#include "gameplay/actors/ai/steering.h"

namespace dravelund {
namespace {

class TriggerStatesSystem : public System {
public:
    void Run() override {
        for (auto [entity, container] : _entities)
            for (TriggerState& trigger : container.TriggerStates) {
                const bool satisfied = trigger.IsSatisfied(entity);
                if (satisfied && !trigger.IsActive) trigger.State->OnStateEnter(entity);
                if (!satisfied && trigger.IsActive) trigger.State->OnStateExit(entity);
                trigger.IsActive = satisfied;
            }
    }

private:
    Filter<TriggerStatesContainerComponent> _entities{World()};
};

template <class State>
class CheckStateTransitionsSystem : public System {
public:
    void Run() override {
        for (auto [entity, current] : ChunkIterate(_entities, 5))
            for (const StateTransitionData& transition : current.State->Transitions()) {
                if (!transition.Condition(entity)) continue;
                entity.Set(SwitchBehaviourStateEvent{current.State, transition.TransitionState});
                break;
            }
    }

private:
    Filter<AiStateComponent<State>> _entities{World()};
};

class HandleSwitchBehaviourStateEventSystem : public System {
public:
    void Run() override {
        for (auto [entity, change] : _switching) {
            change.From->OnStateExit(entity);
            change.To->OnStateEnter(entity);
        }
    }

private:
    Filter<SwitchBehaviourStateEvent> _switching{World()};
};

// Where two states of one entity want to switch in the same frame, the later class wins.
template <class... States>
void AddTransitionChecks(SystemList& systems) {
    (systems.Add<CheckStateTransitionsSystem<States>>(), ...);
}

template <class... States>
void AddUpdates(SystemList& systems) {
    (States::AddUpdateSystem(systems), ...);
}

} // namespace

void AiModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<TriggerStatesSystem>();
    AddTransitionChecks<AiAbilityState, AiPursueFromDistanceState, AiChargeState, AiIdleState, AiMeleeAttackState,
                        AiPursueState, AiWanderAroundState, AiMoveAroundSidesState, AiShieldState, AiSpawnEnemiesState>(
        systems);
    systems.Add<HandleSwitchBehaviourStateEventSystem>();
    AddTargetingSystems(systems);
    AddUpdates<AiIdleState, AiPursueState, AiSpawnEnemiesState, AiPursueFromDistanceState, AiMeleeAttackState,
               AiAbilityState, AiChargeState, AiWanderAroundState, AiMoveAroundSidesState, AiShieldState>(systems);
    AddSteeringSystems(systems);
}

void AiModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<SwitchBehaviourStateEvent>();
}

} // namespace dravelund
