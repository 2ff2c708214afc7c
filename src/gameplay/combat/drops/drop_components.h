#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

#include <vector>

namespace dravelund {

class DropData;

struct DropItem {
    float DropChance = 0; // From 0 to 1.
    AssetRef<DropData> dropData;
    int Amount = 0;
};

// Yields at most one of its items, and earlier ones win.
struct DropContainer {
    float DropChance = 0;
    std::vector<DropItem> DropVars;
};

struct DropsOnDeathComponent {
    std::vector<DropContainer> Drops;
};

// On every drop.
struct DropItemComponent {
    Entity ActivePickUpper; // Whom it flies to.
    float PickupState = -1; // Scales its speed, from -1 (away) to 1 (towards).
};

// On the drop.
struct PickupEvent {
    Entity ByWhom;
};

// On the entity that pulls.
struct PullAllDropsEvent {};

struct UnpackDropContainerEvent {
    Vec2 SpawnPosition;
    dravelund::DropContainer DropContainer;
};

} // namespace dravelund
