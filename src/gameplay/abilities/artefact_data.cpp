/*
 * Turns the data of an artefact into instances in an owner's inventory and lets its modifiers act
 * on that owner. Equip applies the modifiers and Unequip reverts the same list, so BaseModifiers
 * must not change in between.
 */
#include "gameplay/abilities/artefact_data.h"

#include "core/ecs/entity_factory.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/stats/stat_modifier_data.h"

namespace dravelund {

void ArtefactData::Describe(Fields& fields) {
    BaseItemData::Describe(fields);
    fields("baseModifiers", BaseModifiers);
    fields("artefactDescription", _artefactDescription).Required();
    fields("upgradeData", _upgradeData);
    fields("level", _level).AtLeast(1);
    fields("addAbility", _addAbility);
    fields("ability", _ability);
    fields("artefactId", _artefactId).Required();
    // The reverse passes: an ability that is named while the flag is off is simply not equipped.
    fields.Check([this] { return !_addAbility || _ability; }, "adds an ability but names none");
}

Entity ArtefactData::CreateEntity() {
    const Entity instance = EntityFactory::CreateEmptyEntity();
    instance.Set(ArtefactComponent{this});
    instance.Set(RarityComponent{ItemRarity()});
    return instance;
}

Entity ArtefactData::Equip(Entity target) {
    const Entity instance = CreateEntity();
    AddToInventory(target, &InventoryComponent::Artefacts, instance);
    if (_addAbility) {
        // The instance becomes the owner of the ability, and weapon logic reads its owner's
        // position to find the muzzle. So the position is set before the ability is equipped.
        instance.Set(PositionComponent(target.Get<PositionComponent>().Position()));
        _ability->Equip(instance);
    }
    for (const auto modifier : BaseModifiers)
        modifier->ApplyTo(target);
    return instance;
}

void ArtefactData::Unequip(Entity target, Entity instance) {
    RemoveFromInventory(target, &InventoryComponent::Artefacts, instance);
    for (const auto modifier : BaseModifiers)
        modifier->RevertFrom(target);
}

// Call it only on a level that has a next one, since the next level's data is dereferenced here.
void ArtefactData::Upgrade(Entity target, Entity oldArtefact) {
    if (target.IsAlive() && oldArtefact.IsAlive())
        Replace(target, &InventoryComponent::Artefacts, oldArtefact, *_upgradeData);
}

bool ArtefactData::IsPositiveBuff(const AssetRef<BaseStatModifierData>& modifier) {
    return modifier->IsPositiveBuff();
}

void ArtefactsSo::Describe(Fields& fields) {
    fields("artefacts", _artefacts).Required();
}

} // namespace dravelund
