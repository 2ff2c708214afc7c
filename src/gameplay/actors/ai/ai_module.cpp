/*
 * Runs the behaviour graphs once a frame. Triggers are settled first, then each state class checks
 * the transitions of the entities that carry its AiStateComponent. A check only records a
 * SwitchBehaviourStateEvent; the switch itself comes after all the checks, so no graph changes
 * while they read it. Targeting, the states' own updates and steering follow, so a newly entered
 * state is already marked when the updates begin.
 */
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
                // IsActive still holds the last result here, so entering and leaving are each
                // called once per change and not in every frame.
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
    // Every entity has states of its own, all over the heap, so each is asked for from memory some turns ahead of its
    // own, and its transitions half as many. Nothing that a condition reads changes during the checks.
    void Run() override {
        // The list is a member so that its memory serves again; only its contents go.
        _visits.clear();
        for (auto [entity, current] : ChunkIterate(_entities, 5))
            _visits.push_back({entity, current.State});
        for (std::size_t visit = 0; visit < _visits.size(); ++visit) {
            if (visit + ReadAhead < _visits.size()) __builtin_prefetch(_visits[visit + ReadAhead].Current);
            // With 16 ahead, visit 0 asks for the state of visit 16 and the transitions of visit
            // 8. Transitions() reads the state itself, which by then was asked for eight turns
            // before. Both bounds keep the last visits inside the list.
            if (visit + ReadAhead / 2 < _visits.size())
                __builtin_prefetch(_visits[visit + ReadAhead / 2].Current->Transitions().data());
            Check(_visits[visit]);
        }
    }

private:
    struct Visit {
        Entity Actor;
        State* Current;
    };

    static constexpr std::size_t ReadAhead = 16;

    static void Check(const Visit& visit) {
        for (const StateTransitionData& transition : visit.Current->Transitions()) {
            if (!transition.Condition(visit.Actor)) continue;
            // Recorded, not carried out: leaving here would delete the component that the filter
            // finds the entity by.
            visit.Actor.Set(SwitchBehaviourStateEvent{visit.Current, transition.TransitionState});
            return;
        }
    }

    Filter<AiStateComponent<State>> _entities{World()};
    std::vector<Visit> _visits;
};

class HandleSwitchBehaviourStateEventSystem : public System {
public:
    void Run() override {
        for (auto [entity, change] : _switching) {
            // Leaving must come first. Where From and To are of one class they share one
            // AiStateComponent, and the reverse order would delete the marker just set.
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
    // A class must stand both here and in AddUpdates. Without this entry its transitions are never
    // tested, and its entities stay in the state.
    AddTransitionChecks<AiAbilityState, AiPursueFromDistanceState, AiChargeState, AiIdleState, AiMeleeAttackState,
                        AiPursueState, AiWanderAroundState, AiMoveAroundSidesState, AiShieldState, AiSpawnEnemiesState>(
        systems);
    systems.Add<HandleSwitchBehaviourStateEventSystem>();
    // The checks have already run, so what targeting writes now reaches them in the next frame.
    AddTargetingSystems(systems);
    AddUpdates<AiIdleState, AiPursueState, AiSpawnEnemiesState, AiPursueFromDistanceState, AiMeleeAttackState,
               AiAbilityState, AiChargeState, AiWanderAroundState, AiMoveAroundSidesState, AiShieldState>(systems);
    AddSteeringSystems(systems);
}

void AiModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<SwitchBehaviourStateEvent>();
}

} // namespace dravelund
