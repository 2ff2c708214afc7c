/*
 * Attaches optional states to a brain's graph by giving transitions and triggers their conditions.
 * The conditions read the target record, the health and the AI clock from the entity at the moment
 * of the check, and cooldowns and sub-states from the state itself. All but the melee range test
 * hold the state by reference, so it must live as long as they do; a state made with AddState on
 * the same entity does.
 */
#include "gameplay/actors/ai/ai_extensions.h"

#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "gameplay/actors/ai/states/ability_state.h"
#include "gameplay/actors/ai/states/charge_state.h"
#include "gameplay/actors/ai/states/melee_attack_state.h"
#include "gameplay/actors/ai/states/shield_state.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {
namespace {

bool IsTargetWithin(Entity entity, float rangeSqr) {
    return entity.Get<AiTargetComponent>().SqrDistanceToTarget < rangeSqr;
}

// Compares squares, so no root is taken. With a range square of 4 and a radius square of 1 the
// reach is a distance of about 2.24, not 3.
bool IsInReach(float attackRangeSqr, Entity entity) {
    const auto& target = entity.Get<AiTargetComponent>();
    return target.SqrDistanceToTarget < attackRangeSqr + target.TargetColliderRadiusSqr;
}

// HasFinished is true before the first entry and cleared on entering, so the way out opens once
// the state calls MarkAsFinished.
void AddUntilFinished(BaseAiState& state, BaseAiState& from, BaseAiState& to, AiPredicate isDue) {
    from.AddTransition({&state, std::move(isDue)});
    state.AddTransition({&to, [&state](Entity) { return state.HasFinished(); }});
}

} // namespace

inline namespace AiExtensions {

AiPredicate MeleeRangePredicate(const AiMeleeAttackState& state) {
    // The range is fixed, and taken along so that each test reaches no further than the entity.
    return [rangeSqr = state.AttackRangeSqr](Entity entity) { return IsInReach(rangeSqr, entity); };
}

AiPredicate MeleeCooldownPredicate(const AiMeleeAttackState& state) {
    // The cooldown is read through the reference at each test; a copy would stay as it was at the
    // wiring.
    return [&state](Entity entity) { return state.Cooldown.CanInvoke(AiUtils::Now(entity)); };
}

void AddMeleeAttackState(AiMeleeAttackState& state, Entity entity) {
    entity.Get<TriggerStatesContainerComponent>().TriggerStates.push_back(
        {&state, TriggerModeEnum::All, {MeleeRangePredicate(state), MeleeCooldownPredicate(state)}});
}

void AddMeleeAttackState(AiMeleeAttackState& state, BaseAiState& from, BaseAiState& to) {
    from.AddTransition({&state, MeleeRangePredicate(state)});
    state.AddTransition({&to, [&state](Entity entity) {
                             return !IsInReach(state.AttackRangeSqr, entity) ||
                                    !state.Cooldown.CanInvoke(AiUtils::Now(entity));
                         }});
}

void AddAbilityState(AiAbilityState& state, BaseAiState& from, BaseAiState& to) {
    const auto isOver = [&state](Entity) { return state.SubState() == AiAbilityState::SubStates::Finish; };
    from.AddTransition({&state, [&state, isOver](Entity entity) {
                            // Besides range and a ready ability, the last cast must have come to
                            // Finish before the state is entered again.
                            return isOver(entity) && IsTargetWithin(entity, state.RangeSqr) &&
                                   state.IsAnyAbilityReady(AiUtils::Now(entity));
                        }});
    state.AddTransition({&to, isOver});
}

void AddChargeState(AiChargeState& state, BaseAiState& from, BaseAiState& to) {
    AddUntilFinished(state, from, to, [&state](Entity entity) {
        return IsTargetWithin(entity, state.RangeSqr) && state.IsReady(AiUtils::Now(entity));
    });
}

void AddShieldState(AiShieldState& state, BaseAiState& from, BaseAiState& to) {
    AddUntilFinished(state, from, to, [&state](Entity entity) {
        // The shield is asked about the share of health left, not about points.
        return state.IsDueAt(entity.Get<HealthComponent>().CurrentHealth /
                             entity.Get<MaxHealthComponent>().GetClampedValue());
    });
}

} // namespace AiExtensions

} // namespace dravelund
