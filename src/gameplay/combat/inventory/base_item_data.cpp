/*
 * Keeps an owner's item lists in step with the item instances parented to it. The list to change
 * comes in as a member pointer, so the same code serves artefacts and abilities, and each addition
 * or removal puts the change event on the owner.
 */
#include "gameplay/combat/inventory/base_item_data.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "engine/content/fields.h"

namespace dravelund {

void BaseItemData::Describe(Fields& fields) {
    fields("itemRarity", _itemRarity);
}

void BaseItemData::AddToInventory(Entity target, InventoryList list, Entity instance) {
    SetParent(instance, target);
    (target.Get<InventoryComponent>().*list).push_back(instance);
    target.Get<OnInventoryChangedEvent>();
}

void BaseItemData::RemoveFromInventory(Entity target, InventoryList list, Entity instance) {
    instance.Get<DestroyEntityEvent>();
    std::erase(target.Get<InventoryComponent>().*list, instance);
    target.Get<OnInventoryChangedEvent>();
}

Entity BaseItemData::Replace(Entity target, InventoryList list, Entity oldInstance, BaseItemData& next) {
    std::vector<Entity>& items = target.Get<InventoryComponent>().*list;
    const auto place = std::ranges::find(items, oldInstance) - items.begin();
    if (place == std::ssize(items)) throw Error("{0} is not equipped", Address());

    // With [A, B, C] and B replaced by N, Unequip leaves [A, C], Equip appends N, and the last two
    // steps move it to index 1: [A, N, C].
    Unequip(target, oldInstance);
    const Entity instance = next.Equip(target);
    std::erase(items, instance);
    items.insert(items.begin() + place, instance);
    return instance;
}

} // namespace dravelund
