#pragma once

#include "engine/ecs/system.h"
#include "kit/vfx/vfx_events.h"

// The systems that answer the requests of vfx_events.h, but for the navigation arrow's.
namespace dravelund {

class HandleCreateTrailEventSystem : public System {
public:
    void Run() override;

private:
    Routine LayGhosts(CreateTrailEvent request);

    Filter<CreateTrailEvent> _requests{World()};
};

class HandleCreateQuestEnemyArrowPointingSystem : public System {
public:
    void Run() override;

private:
    Filter<CreateQuestEnemyArrowPointingEvent> _requests{World()};
};

class HandleCreateCautionEffectEventSystem : public System {
public:
    void Run() override;

private:
    Filter<CreateCautionEffectEvent> _requests{World()};
};

// Opens a portal, asks the scenario for the enemy a little later, and grows that from nothing.
class HandleSpawnEnemyFromPortalEventSystem : public System {
public:
    void Run() override;

    // Asks the scenario for one such enemy at the point once `delay` seconds of play have passed, and returns at once.
    // The callback sees the new enemy before it starts to grow in.
    void SpawnEnemy(AssetRef<EnemyData> enemyData, Vec2 spawnPos, float delay, float scaleDuration,
                    std::function<void(Entity)> callback);
    // The enemy grows from nothing to its size over the duration, without a target meanwhile.
    void OnSpawnEnemy(Entity enemy, float scaleDuration);

private:
    Routine WaitAndSpawn(AssetRef<EnemyData> enemyData, Vec2 spawnPos, float delay, float scaleDuration,
                         std::function<void(Entity)> callback);

    Filter<SpawnEnemyFromPortalEvent> _requests{World()};
};

} // namespace dravelund
