#pragma once

#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/system.h"
#include "engine/particles/particle_system.h"
#include "gameplay/actors/spawn_on_death.h"
#include "gameplay/combat/health/health_components.h"

namespace dravelund {

class RunWorlds;

// Turns a death into requests for the enemies of its SpawnOnDeathComponent, with a splatter, each flying out to
// SpawnRadius from the corpse and growing in meanwhile. No world of a run adds it: bosses that leave successors spawn
// them themselves, and the boss event only reads the list.
class SpawnOnDeathSystem : public System {
public:
    static constexpr int Emisson = 8; // Splatter particles a death.

    void Init() override;
    void Run() override;

private:
    void FlyOut(Entity enemy, Vec2 corpse, const SpawnOnDeathComponent& spawn);

    Ref<RunWorlds> _worlds;
    Ref<ParticleSystem> _splatter;
    Filter<PositionComponent, SpawnOnDeathComponent, DeathEvent> _dying{World()};
};

} // namespace dravelund
