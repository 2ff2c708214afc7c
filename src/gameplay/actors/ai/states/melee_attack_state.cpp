/*
 * Deals melee damage on a cooldown. Both loops of the system lead to Strike, which tests the
 * cooldown and the target, sends the damage event and marks the state as finished. OnAdded starts
 * the cooldown and Strike restarts it after each blow, so it runs on while the entity leaves the
 * state and comes back.
 */
#include "gameplay/actors/ai/states/melee_attack_state.h"

#include "core/ecs/clock/time_tracker.h"
#include "engine/content/fields.h"
#include "engine/ecs/system_list.h"
#include "gameplay/actors/ai/ai_components.h"
#include "gameplay/actors/ai/ai_utils.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {
namespace {

class UpdateAttackMeleeStateSystem : public System {
public:
    void Init() override { _clock = Injected<const TimeTracker>(); }

    // The partly frozen strike after the rest; a solid freeze holds the blow.
    void Run() override {
        const float now = _clock->TotalTime();
        for (auto [attacker, melee, target] : _free)
            Strike(attacker, *melee.State, target.Target, now);
        for (auto [attacker, melee, target, freeze] : _numb)
            if (freeze.Power < 1) Strike(attacker, *melee.State, target.Target, now);
    }

private:
    static void Strike(Entity attacker, AiMeleeAttackState& state, Entity target, float now) {
        // Both tests come before the reset, so a dead target does not use up the cooldown.
        if (!state.Cooldown.CanInvoke(now) || target.IsDead()) return;
        state.Cooldown.Reset(now);
        // The stat is a percentage: a Damage of 10 with a force of 150 deals 10 * 150 / 100 = 15.
        const float damage = state.Damage * attacker.Get<ForceComponent>().GetClampedValue() / 100;
        AddDamageEvent(target, {.DamageDealer = attacker, .DamageSource = attacker, .Damage = damage});
        state.MarkAsFinished();
    }

    Ref<const TimeTracker> _clock;
    Filter<AiStateComponent<AiMeleeAttackState>, AiTargetComponent, Without<FreezeEffectComponent>> _free{World()};
    Filter<AiStateComponent<AiMeleeAttackState>, AiTargetComponent, FreezeEffectComponent> _numb{World()};
};

} // namespace

void AiMeleeAttackStateData::Describe(Fields& fields) {
    fields("range", _range).Positive();
    fields("rate", _rate).Positive();
    fields("damage", _damage).AtLeast(0);
}

void AiMeleeAttackState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdateAttackMeleeStateSystem>();
}

// Members are initialised in the order of their declaration, so Range has to stay declared ahead
// of AttackRangeSqr, which is computed from it.
AiMeleeAttackState::AiMeleeAttackState(const AiMeleeAttackStateData& data)
    : Range(data.Range()), AttackRangeSqr(Range * Range), Damage(data.Damage()), Cooldown{data.Rate()} {}

void AiMeleeAttackState::OnAdded(Entity attacker) {
    Cooldown.Reset(AiUtils::Now(attacker));
}

} // namespace dravelund
