/*
 * Changes the course of projectiles in flight by rewriting their velocity each frame. Chaining
 * projectiles fly at a chosen enemy, report the hit themselves on arrival and move on to another
 * until their count runs out. Bouncing ones turn back from solid map cells or the edges of the
 * camera view, and pay for each turn from a limited stock. Both ways, a spent projectile is marked
 * with DestroyEntityEvent.
 */
#include "gameplay/combat/projectiles/steering_systems.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/heat_maps/heat_maps.h"
#include "core/ecs/physics/quadrant_system.h"
#include "engine/base/time.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/camera/camera_controller.h"

#include <limits>

namespace dravelund {

namespace {

constexpr float ChainReach = 0.1f;
// Compared with the squared change of velocity, so a change below about 0.32 units a second is no
// bounce.
constexpr float LeastSqrBounce = 0.1f;

// A step of more than twice the reach could jump to and fro over the target for ever.
float SpeedWithoutOvershoot(Entity projectile, Vec2 way) {
    const float speed = projectile.Get<SpeedComponent>().GetClampedValue();
    // At speed 30 and a frame of 0.02 s the step is 0.6; with 0.3 left to go the speed becomes 15,
    // which lands on the target. A frame time of 0 takes the other branch, so nothing is divided
    // by it.
    return speed * Time::Delta() > Length(way) ? Length(way) / Time::Delta() : speed;
}

// The cell given is itself solid, so its neighbours show the way out. If just one of those above
// and below is solid, the projectile leaves by the free one; a solid cell beside that exit also
// turns it sideways. Otherwise left and right are tried. With solid below and free cells above,
// (3, -4) becomes (3, 4).
Vec2 ObstacleBounce(const ObstacleMapSystem& map, Vec2i cell, Vec2 velocity) {
    const auto solid = [&](int dx, int dy) { return map.HeatAt(cell + Vec2i(dx, dy)) > 0; };
    const Vec2 speed(std::abs(velocity.x), std::abs(velocity.y));
    if (solid(0, 1) != solid(0, -1)) {
        const int out = solid(0, 1) ? -1 : 1;
        const float x = solid(1, out) ? -speed.x : solid(-1, out) ? speed.x : velocity.x;
        return {x, speed.y * static_cast<float>(out)};
    }
    if (solid(1, 0) != solid(-1, 0)) velocity.x = solid(1, 0) ? -speed.x : speed.x;
    return velocity;
}

// One axis in a frame, the vertical first.
Vec2 ScreenBounce(const CameraController& view, Vec2 position, Vec2 velocity) {
    // The sign is set, not flipped: a projectile still outside but already heading back keeps its
    // velocity, and so spends no further bounce.
    if (position.y > view.RightTop().y) return {velocity.x, -std::abs(velocity.y)};
    if (position.y < view.LeftBottom().y) return {velocity.x, std::abs(velocity.y)};
    if (position.x > view.RightTop().x) return {-std::abs(velocity.x), velocity.y};
    if (position.x < view.LeftBottom().x) return {std::abs(velocity.x), velocity.y};
    return velocity;
}

// Without one left, the projectile ends.
bool SpendBounce(Entity projectile, int& bouncesLeft) {
    // A stock of 2 allows two turns; the third attempt ends the projectile.
    if (--bouncesLeft >= 0) return true;
    projectile.Get<DestroyEntityEvent>();
    return false;
}

} // namespace

void ChainingProjectileSystem::Run() {
    for (auto [projectile, chain] : _projectiles) {
        if (chain.Target.IsAlive())
            Advance(projectile, chain);
        else
            projectile.Get<DestroyEntityEvent>();
    }
}

void ChainingProjectileSystem::Advance(Entity projectile, ChainingProjectileComponent& chain) const {
    const Vec2 position = projectile.Get<PositionComponent>().Position();
    const Vec2 way = chain.Target.Get<PositionComponent>().Position() - position;
    // Out of reach, the course is set afresh each frame, so it follows a moving target.
    if (SqrLength(way) >= ChainReach * ChainReach) {
        projectile.Get<VelocityComponent>().Velocity = Normalized(way) * SpeedWithoutOvershoot(projectile, way);
        return;
    }

    projectile.Get<ProjectileHitEvent>().HitEntities.push_back(chain.Target);
    // Counts hits: a value of 3 strikes three times and ends on the third. The check for enemies
    // also guards NextTarget, which may take the first entry of the filter.
    if (--chain.CollisionsCount < 1 || _enemies.IsEmpty())
        projectile.Get<DestroyEntityEvent>();
    else
        chain.Target = NextTarget(position, chain.Target);
}

// If the enemy just reached is the only one in the quadrant, it is returned again. If the quadrant
// has none at all, the first enemy of the filter is taken, at whatever distance.
Entity ChainingProjectileSystem::NextTarget(Vec2 position, Entity reached) const {
    const int quadrant = QuadrantSystem::WorldToQuadrantIndex(position);
    bool hasCandidate = false;
    Entity nearest = reached;
    float least = std::numeric_limits<float>::infinity();
    for (auto [enemy, quadrants, place] : _enemies) {
        if (!quadrants.At(quadrant)) continue;
        hasCandidate = true;
        const float sqrDistance = SqrLength(place.Position() - position);
        if (enemy == reached || sqrDistance >= least) continue;
        nearest = enemy;
        least = sqrDistance;
    }
    return hasCandidate ? nearest : _enemies.EntityAt(0);
}

void UpdateBounceOffSystem::Run() {
    if (!_offObstacles.IsEmpty()) BounceOffObstacles();
    if (!_offScreen.IsEmpty()) BounceOffScreen();
}

void UpdateBounceOffSystem::BounceOffObstacles() const {
    const auto& map = Injected<const ObstacleMapSystem>();
    for (auto [projectile, bounces, position, motion] : _offObstacles) {
        const Vec2i cell = map.WorldToGrid(position.Position());
        // The stock is touched only in a solid cell, and a projectile that has run out keeps its
        // velocity.
        if (map.HeatAt(cell) > 0 && SpendBounce(projectile, bounces.BounceCountLeft))
            motion.Velocity = ObstacleBounce(map, cell, motion.Velocity);
    }
}

void UpdateBounceOffSystem::BounceOffScreen() const {
    const auto& view = Injected<const CameraController>();
    for (auto [projectile, bounces, position, motion] : _offScreen) {
        const Vec2 turned = ScreenBounce(view, position.Position(), motion.Velocity);
        // Must come before SpendBounce, or projectiles well inside the view would lose bounces
        // every frame.
        if (SqrLength(turned - motion.Velocity) < LeastSqrBounce) continue;
        if (!SpendBounce(projectile, bounces.BounceCountLeft)) continue;
        motion.Velocity = turned;
        projectile.Get<RotationComponent>().SetRadAngle(AngleOfFlight(turned));
    }
}

} // namespace dravelund
