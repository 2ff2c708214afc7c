/*
 * Two abilities that work through multiplicative stat modifiers, applied on equip and reverted on
 * unequip. FasterThanBulletAbilityLogic changes the cooldown of the entity that tracks dash
 * charges, not the owner's own, and calls UpdateRate after each change because the running refill
 * keeps its own timing. TelekinesisAbilityLogic changes the owner's pick-up range and can also
 * pull in drops when executed.
 */
#include "gameplay/abilities/buffs/equipped_buff_logics.h"

#include "core/ecs/clock/rate_component.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {

void FasterThanBulletAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("cooldownModifierValue", _cooldownModifierValue).Between(-100, 1000);
}

void FasterThanBulletAbilityLogic::Init() {
    // Percent becomes a share: -25 gives -0.25.
    _cooldownModifier.emplace(_cooldownModifierValue / 100, StackingMethod::Multiplicative);
}

void FasterThanBulletAbilityLogic::OnAbilityEquip(Entity owner, Entity abilityEntity) {
    BaseAbilityLogic::OnAbilityEquip(owner, abilityEntity);
    // Later equips reuse the modifier from the first, so Revert takes away what Apply put on.
    if (!IsInitialized()) Init();
    const Entity tracker = DashTrackerOf(owner);
    _cooldownModifier->Apply(tracker);
    UpdateRate(tracker);
}

void FasterThanBulletAbilityLogic::OnAbilityUnequip(Entity owner) {
    BaseAbilityLogic::OnAbilityUnequip(owner);
    // Without an earlier equip there is no modifier to revert, and reading the empty optional
    // would be undefined.
    if (!IsInitialized()) return;
    const Entity tracker = DashTrackerOf(owner);
    _cooldownModifier->Revert(tracker);
    UpdateRate(tracker);
}

void FasterThanBulletAbilityLogic::UpdateRate(Entity entity) {
    // This also catches the empty entity that DashTrackerOf returns for a dead owner.
    if (entity.IsDead()) return;
    const auto* cooldown = entity.TryGet<CooldownComponent>();
    auto* rate = entity.TryGet<RateComponent>();
    if (!cooldown || !rate) return;
    rate->Reset(rate->NextInvokeTime - rate->Rate, cooldown->GetClampedValue() / 100);
}

// An owner without a dash gets an empty one, whose tracker is no entity.
Entity FasterThanBulletAbilityLogic::DashTrackerOf(Entity owner) {
    return owner.IsAlive() ? owner.Get<DashAbilityComponent>().DashChargesTracker : Entity();
}

void TelekinesisAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("pickUpRangeIncrease", _pickUpRangeIncrease).Between(-100, 1000);
    fields("pullAllExperienceOnExecute", _pullAllExperienceOnExecute);
}

GenericStatModifier<PickUpRangeComponent> TelekinesisAbilityLogic::GenerateModifier() const {
    // An increase of 10 gives a share of 0.1. Equip and unequip each build their own modifier from
    // this field, so it must not change in between.
    return {_pickUpRangeIncrease / 100, StackingMethod::Multiplicative};
}

void TelekinesisAbilityLogic::OnAbilityEquip(Entity owner, Entity abilityEntity) {
    BaseAbilityLogic::OnAbilityEquip(owner, abilityEntity);
    GenerateModifier().Apply(owner);
}

void TelekinesisAbilityLogic::OnAbilityUnequip(Entity owner) {
    BaseAbilityLogic::OnAbilityUnequip(owner);
    GenerateModifier().Revert(owner);
}

void TelekinesisAbilityLogic::Execute(Entity owner, Targets) {
    // Adding the event is the whole effect; with the flag off, executing does nothing.
    if (owner.IsAlive() && _pullAllExperienceOnExecute) owner.Get<PullAllDropsEvent>();
}

} // namespace dravelund
