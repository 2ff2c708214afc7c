#pragma once

#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/filter.h"
#include "engine/ecs/system.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"

namespace dravelund {

// The two systems of the projectile module that change a projectile's course.

// Steers at the target, hits it on arrival, and picks the nearest other enemy of that quadrant.
class ChainingProjectileSystem : public System {
public:
    void Run() override;

private:
    void Advance(Entity projectile, ChainingProjectileComponent& chain) const;
    Entity NextTarget(Vec2 position, Entity reached) const;

    Filter<ChainingProjectileComponent> _projectiles{World()};
    Filter<QuadrantItem, PositionComponent, EnemyTag> _enemies{World()};
};

// Turns projectiles back from obstacles and from the edges of the view.
class UpdateBounceOffSystem : public System {
public:
    void Run() override;

private:
    void BounceOffObstacles() const;
    void BounceOffScreen() const;

    Filter<BounceOffObstacleComponent, PositionComponent, VelocityComponent> _offObstacles{World()};
    Filter<BounceOffScreenComponent, PositionComponent, VelocityComponent> _offScreen{World()};
};

} // namespace dravelund
