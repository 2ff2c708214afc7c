#pragma once

#include "core/ecs/transforms/transform_components.h"
#include "engine/base/color.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"
#include "engine/ecs/system.h"
#include "engine/particles/particle_system.h"
#include "gameplay/combat/health/health_components.h"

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

// Turns a death into requests for the enemies of its SpawnOnDeathComponent, with a splatter, each flying out to
// SpawnRadius from the corpse and growing in meanwhile. No world of a run adds it: bosses that leave successors spawn
// them themselves, and the boss event only reads the list.
class SpawnOnDeathSystem : public System {
public:
    static constexpr int Emisson = 8; // Splatter particles a death.

    void Init() override;
    void Run() override;

private:
    static void FlyOut(Entity enemy, Vec2 corpse, const SpawnOnDeathComponent& spawn);

    Ref<ParticleSystem> _splatter;
    Filter<PositionComponent, SpawnOnDeathComponent, DeathEvent> _dying{World()};
};

} // namespace dravelund
