#pragma once

#include "engine/ecs/entity.h"
#include "gameplay/combat/inventory/rarity.h"

#include <vector>

namespace dravelund {

// The item instances that an owner has equipped, in the order it did so.
struct InventoryComponent {
    std::vector<Entity> Artefacts;
    std::vector<Entity> Abilities;
};

// On an item instance.
struct RarityComponent {
    RarityEnum Rarity = RarityEnum::Common;
};

// On an owner, in the frame in which it equipped or unequipped something.
struct OnInventoryChangedEvent {};

} // namespace dravelund
