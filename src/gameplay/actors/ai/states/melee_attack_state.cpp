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

    void Run() override {
        const float now = _clock->TotalTime();
        for (auto [attacker, melee, target] : _attackers) {
            AiMeleeAttackState& state = *melee.State;
            if (!state.Cooldown.CanInvoke(now) || target.Target.IsDead() || IsFrozenSolid(attacker)) continue;
            state.Cooldown.Reset(now);
            const float damage = state.Damage * attacker.Get<ForceComponent>().GetClampedValue() / 100;
            AddDamageEvent(target.Target, {.DamageDealer = attacker, .DamageSource = attacker, .Damage = damage});
            state.MarkAsFinished();
        }
    }

private:
    static bool IsFrozenSolid(Entity attacker) {
        const auto* freeze = attacker.TryGet<FreezeEffectComponent>();
        return freeze && freeze->Power >= 1;
    }

    Ref<const TimeTracker> _clock;
    Filter<AiStateComponent<AiMeleeAttackState>, AiTargetComponent> _attackers{World()};
};

} // namespace

void AiMeleeAttackStateData::Describe(Fields& fields) {
    fields("range", Range).Positive();
    fields("rate", Rate).Positive();
    fields("damage", Damage).AtLeast(0);
}

void AiMeleeAttackState::AddUpdateSystem(SystemList& systems) {
    systems.Add<UpdateAttackMeleeStateSystem>();
}

AiMeleeAttackState::AiMeleeAttackState(const AiMeleeAttackStateData& data)
    : AttackRangeSqr(data.Range * data.Range), Damage(data.Damage), Cooldown{data.Rate} {}

void AiMeleeAttackState::OnAdded(Entity attacker) {
    Cooldown.Reset(AiUtils::Now(attacker));
}

} // namespace dravelund
