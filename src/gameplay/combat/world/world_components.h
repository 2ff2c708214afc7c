#pragma once

#include "engine/base/math.h"
#include "engine/content/asset.h"

namespace dravelund {

class MapGround;

// A projectile that turns back to its owner when it leaves the view, so many times.
struct FlyTowardsOwnerOnExitWorldSpaceComponent {
    int Count = 0;
};

struct ChangeGameWorldEvent {
    AssetRef<MapGround> NewMap;
};

struct WorldGeneratorConfig {
    Vec2i Screens{3, 3}; // The columns and rows of cells that are kept around the hero's. Both odd.
};

} // namespace dravelund
