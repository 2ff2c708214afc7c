/*
 * Turns the authored data of an ability into live instances and moves these in and out of an
 * owner's inventory. An instance is an empty entity that carries its own clone of the logic, a
 * reference to its data and, if the ability uses a cooldown, a rate. Equip builds on CreateEntity
 * and then runs the equip hook of the shared logic, while Upgrade swaps an instance for one of the
 * next level and hands over the cooldown.
 */
#include "gameplay/abilities/ability_data.h"

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "engine/content/fields.h"
#include "engine/ecs/world.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_run.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/achievement_events.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"

void dravelund::engine::Codec<std::shared_ptr<dravelund::BaseAbilityLogic>>::Read(
    std::shared_ptr<BaseAbilityLogic>& logic, const Node& node, const Reader& reader) {
    AssetRef<BaseAbilityLogic> asset;
    ReadValue(asset, node, reader);
    // Aliasing an empty pointer gives a handle that is not null yet counts no references, so
    // letting go of it deletes nothing. It also leaves the asset's weak_from_this unset.
    logic = std::shared_ptr<BaseAbilityLogic>(std::shared_ptr<void>(), asset.Get());
}

namespace dravelund {

void AbilityData::Describe(Fields& fields) {
    BaseItemData::Describe(fields);
    fields("logic", AbilityComponent.AbilityLogic).Required();
    fields("abilityType", _abilityType);
    fields("upgradeDescriptionKey", _upgradeDescriptionKey);
    fields("abilityDescriptionData", _abilityDescriptionData);
    fields("upgradeData", _upgradeData);
    fields("abilityId", _abilityId);
    fields("level", _level).AtLeast(0);
    fields("useCooldown", _useCooldown);
    fields("cooldown", _cooldown).AtLeast(0);
    fields("cooldownStatDependant", _cooldownStatDependant);
}

Entity AbilityData::CreateEntity() {
    const std::shared_ptr<BaseAbilityLogic> logic = Clone(*AbilityComponent.AbilityLogic);
    const Entity instance = EntityFactory::CreateEmptyEntity();
    if (_useCooldown) instance.Set(RateComponent{_cooldown});
    // Owner stays unset here; Equip fills it in.
    instance.Set(dravelund::AbilityComponent{.AbilityLogic = logic, .AbilityDataRef = this});
    instance.Set(RarityComponent{ItemRarity()});
    // The handler sits on the clone, so a projectile is credited to the very instance whose copy
    // announced it.
    logic->OnProjectileCreated.Subscribe(&instance.World(), [instance](Entity projectile) {
        projectile.Get<ProjectileAbilitySourceComponent>().AbilitySource = instance;
    });
    return instance;
}

Entity AbilityData::Equip(Entity target) {
    const Entity instance = CreateEntity();
    if (!_cooldownStatDependant) instance.Get<IgnoreCooldownStat>();
    instance.Get<dravelund::AbilityComponent>().Owner = target;
    AddToInventory(target, &InventoryComponent::Abilities, instance);
    AbilityComponent.AbilityLogic->OnAbilityEquip(target, instance);
    Globals<EquipAbilityEvent>::Publish(AbilityRun::Of(target).Worlds->ScenarioWorld(), {this, target});
    return instance;
}

void AbilityData::Unequip(Entity target, Entity instance) {
    RemoveFromInventory(target, &InventoryComponent::Abilities, instance);
    AbilityComponent.AbilityLogic->OnAbilityUnequip(target);
}

// Call it only on a level that has a next one.
void AbilityData::Upgrade(Entity target, Entity oldAbility) {
    if (target.IsDead() || oldAbility.IsDead()) return;
    const Entity instance = Replace(target, &InventoryComponent::Abilities, oldAbility, *_upgradeData);
    // Without a cooldown at both levels, one of the two instances was given no rate to carry over
    // or to receive.
    if (!_useCooldown || !_upgradeData->_useCooldown) return;

    const RateComponent& old = oldAbility.Get<RateComponent>();
    // One full period before the old ability's next firing: a next time of 12 at a rate of 3 gives
    // 9. The floor of zero matters early on, where 2 - 3 would give -1.
    instance.Get<RateComponent>().Reset(std::max(0.f, old.NextInvokeTime - old.Rate));
}

const AbilityDescription& AbilityData::ItemDescription() const {
    if (!_abilityDescriptionData) throw Error("Item description of {0} is missing", Name());
    return _abilityDescriptionData->AbilityDescription();
}

std::string AbilityData::UpgradeDescription() const {
    return _upgradeDescriptionKey ? _upgradeDescriptionKey.GetString() : "";
}

} // namespace dravelund
