#pragma once

#include "core/ecs/entity_data.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/inventory/item_description.h"
#include "gameplay/combat/inventory/rarity.h"

namespace dravelund {

// Something that an actor can equip: an ability or an artefact.
class BaseItemData : public EntityData {
public:
    void Describe(Fields& fields) override;

    virtual const dravelund::ItemDescription& ItemDescription() const = 0;
    // Makes an instance, a child of the target that comes last in its inventory.
    virtual Entity Equip(Entity target) = 0;
    // The instance leaves the inventory at once, and the world at the end of the frame.
    virtual void Unequip(Entity target, Entity instance) = 0;

    RarityEnum ItemRarity() const { return _itemRarity; }

protected:
    using InventoryList = std::vector<Entity> InventoryComponent::*;

    static void AddToInventory(Entity target, InventoryList list, Entity instance);
    static void RemoveFromInventory(Entity target, InventoryList list, Entity instance);
    // Equips the next item in the old instance's place in the list. Throws, changing nothing, if it is not there.
    Entity Replace(Entity target, InventoryList list, Entity oldInstance, BaseItemData& next);

private:
    RarityEnum _itemRarity = RarityEnum::Common;
};

} // namespace dravelund
