#pragma once

#include "engine/content/asset.h"

namespace dravelund {

class MapData;

// Moved back beside the view when it leaves the world space.
struct RelocateOnExitWorldSpaceTag {};

struct DestroyOnExitWorldSpaceTag {};

// A projectile that turns back to its owner when it leaves the view, so many times.
struct FlyTowardsOwnerOnExitWorldSpaceComponent {
    int Count = 0;
};

struct ChangeGameWorldEvent {
    AssetRef<MapData> NewMap;
};

} // namespace dravelund
