#include "gameplay/abilities/buffs/berserk_ability_logic.h"

#include "engine/content/fields.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "kit/view/buffs_view.h"
#include "kit/view/view_events.h"

namespace dravelund {

namespace {

template <IStatComponent Stat>
GenericStatModifier<Stat> Adding(int points) {
    return {static_cast<float>(points), StackingMethod::Additive};
}

} // namespace

void BerserkAbilityLogic::Describe(Fields& fields) {
    DescribeBuff(fields, true);
}

void BerserkAbilityLogic::DescribeBuff(Fields& fields, bool withStrength) {
    BaseAbilityLogic::Describe(fields);
    fields("effectDuration", _effectDuration).AtLeast(0);
    fields("cooldownModifier", _cooldownModifier);
    if (withStrength) {
        fields("forceModifier", _forceModifier);
        fields("criticalChanceModifier", _criticalChanceModifier);
    }
    fields("additionalProjectilesModifier", _additionalProjectilesModifier);
    fields("buffViewConfig", _buffViewConfig).Required();
}

HighnoonAbilityLogic::HighnoonAbilityLogic() {
    _effectDuration = 0;
    _forceModifier = 0;
    _criticalChanceModifier = 0;
}

void HighnoonAbilityLogic::Describe(Fields& fields) {
    DescribeBuff(fields, false);
}

void BerserkAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsAlive()) Start(owner.World(), Rage(owner));
}

Routine BerserkAbilityLogic::Rage(Entity owner) const {
    const auto cooldown = Adding<CooldownComponent>(_cooldownModifier);
    const auto force = Adding<ForceComponent>(_forceModifier);
    const auto criticalChance = Adding<CriticalHitChanceComponent>(_criticalChanceModifier);
    const auto projectiles = Adding<ProjectileCountComponent>(_additionalProjectilesModifier);
    const BaseStatModifier* const modifiers[] = {&cooldown, &force, &criticalChance, &projectiles};

    for (const BaseStatModifier* modifier : modifiers)
        modifier->Apply(owner);
    owner.Set(CreateBuffViewEvent{_effectDuration, _buffViewConfig});
    if (!co_await Survives(owner, _effectDuration)) co_return;
    for (const BaseStatModifier* modifier : modifiers)
        modifier->Revert(owner);
}

} // namespace dravelund
