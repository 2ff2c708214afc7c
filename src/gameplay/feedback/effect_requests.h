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

private:
    Routine SpawnEnemy(SpawnEnemyFromPortalEvent request);
    void OnSpawnEnemy(Entity enemy, float scaleDuration);

    Filter<SpawnEnemyFromPortalEvent> _requests{World()};
};

} // namespace dravelund
