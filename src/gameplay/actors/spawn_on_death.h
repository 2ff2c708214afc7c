#pragma once

#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

#include <functional>
#include <vector>

namespace dravelund {

class EnemyData;

struct SpawnOnDeathContainer {
    void Describe(Fields& fields);

    AssetRef<EnemyData> SpawnOnDeathEnemy;
    int SpawnEnemyCount = 0;
};

// The enemies that come out of this one when it dies.
struct SpawnOnDeathComponent {
    void Describe(Fields& fields);

    float AnimationTime = 1; // Of their flight from the corpse.
    float SpawnRadius = 1;
    Color SplatterColor{1, 1, 1, 1};
    std::vector<SpawnOnDeathContainer> SpawnOnDeathEnemies;
    std::function<void(Entity)> Callback; // With each of them, by owners that spawn them on their own.
};

} // namespace dravelund
