#pragma once

#include "engine/content/asset.h"

namespace dravelund {

class MapData;

// A projectile that turns back to its owner when it leaves the view, so many times.
struct FlyTowardsOwnerOnExitWorldSpaceComponent {
    int Count = 0;
};

struct ChangeGameWorldEvent {
    AssetRef<MapData> NewMap;
};

} // namespace dravelund
