/*
 * Raises an owner's stats for a set time. Each Execute turns its configured points into additive
 * modifiers and starts the shared Buff routine, which applies them, asks for the icon, waits and
 * takes them back.
 */
#include "gameplay/abilities/buffs/berserk_ability_logic.h"

#include "engine/content/fields.h"
#include "gameplay/combat/stats/stat_modifier.h"
#include "kit/view/buffs_view.h"
#include "kit/view/view_events.h"

namespace dravelund {

namespace {

// The stat is chosen by the template argument and the points stay points, not a percentage: -15
// becomes an additive -15.0.
template <IStatComponent Stat>
GenericStatModifier<Stat> Adding(int points) {
    return {static_cast<float>(points), StackingMethod::Additive};
}

} // namespace

// The modifiers are taken by value so that the routine's frame owns them through the wait; the
// temporaries made in Execute are gone by then. The body sits in this source file, so a caller in
// another one could not instantiate it.
template <class... Modifiers>
Routine TimedBuffAbilityLogic::Buff(Entity owner, float seconds, AssetRef<BuffViewConfig> view,
                                    Modifiers... modifiers) {
    (modifiers.Apply(owner), ...);
    owner.Set(CreateBuffViewEvent{seconds, view});
    // An owner that did not last the time has its modifiers left unreverted.
    if (!co_await Survives(owner, seconds)) co_return;
    (modifiers.Revert(owner), ...);
}

void BerserkAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("effectDuration", _effectDuration).AtLeast(0);
    fields("cooldownModifier", _cooldownModifier);
    fields("forceModifier", _forceModifier);
    fields("criticalChanceModifier", _criticalChanceModifier);
    fields("additionalProjectilesModifier", _additionalProjectilesModifier);
    fields("buffViewConfig", _buffViewConfig).Required();
}

void BerserkAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    Start(owner.World(),
          Buff(owner, _effectDuration, _buffViewConfig, Adding<CooldownComponent>(_cooldownModifier),
               Adding<ForceComponent>(_forceModifier), Adding<CriticalHitChanceComponent>(_criticalChanceModifier),
               Adding<ProjectileCountComponent>(_additionalProjectilesModifier)));
}

void HighnoonAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    // The default is 0 seconds, so the asset has to set a duration for the buff to last.
    fields("effectDuration", _effectDuration).AtLeast(0);
    fields("cooldownModifier", _cooldownModifier);
    fields("additionalProjectilesModifier", _additionalProjectilesModifier);
    fields("buffViewConfig", _buffViewConfig).Required();
}

void HighnoonAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    Start(owner.World(), Buff(owner, _effectDuration, _buffViewConfig, Adding<CooldownComponent>(_cooldownModifier),
                              Adding<ProjectileCountComponent>(_additionalProjectilesModifier)));
}

} // namespace dravelund
