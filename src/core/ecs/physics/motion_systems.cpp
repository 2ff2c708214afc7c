/*
 * Turns pushes into motion. `GZonesSystem` sets a `GForceComponent` on those it catches,
 * `GForceSystem` makes a one-frame force of it in each frame, and `ApplyForceSystem` adds the
 * waiting forces to the velocity. Friction and nearby obstacles change that velocity too, and
 * `VelocitySystem` moves the position by it.
 */
#include "core/ecs/physics/motion_systems.h"

#include "core/ecs/heat_maps/heat_maps.h"
#include "engine/base/time.h"

namespace dravelund {
namespace {

constexpr int CellsLookedAhead = 7;
// A zone that acts for as long as it is touched renews a push of one frame.
constexpr float StayPushDuration = 0.016f;

// Unlike `Normalized`, it finds one for the shortest of vectors.
Vec2 DirectionOf(Vec2 vector) {
    return SqrLength(vector) > std::numeric_limits<float>::min() ? vector / Length(vector) : Vec2();
}

Vec2i CellAlong(Vec2i cell, Vec2 direction, int steps) {
    // From cell (10, 4) along (0.6, 0.8), three steps reach (11.8, 6.4), which is then made a
    // whole cell. A step of -1 lies behind.
    const Vec2 point = Vec2(cell) + direction * static_cast<float>(steps);
    return {ToInt(point.x), ToInt(point.y)};
}

// The marks of the two rebuilds before the last one count too.
std::optional<int> StepsToObstacle(const ObstacleMapSystem& map, Vec2i cell, Vec2 direction) {
    // The nearest marked cell wins. Without a direction, every probe is the entity's own cell.
    for (int steps = 1; steps <= CellsLookedAhead; ++steps) {
        const Vec2i probe = CellAlong(cell, direction, steps);
        for (int rebuild : {0, -1, -2})
            if (map.HeatAt(probe, rebuild) > 0) return steps;
    }
    return std::nullopt;
}

Vec2 Slowed(Vec2 velocity, const FrictionComponent& friction) {
    const auto slow = [kept = friction.OneMinusFriction()](float speed) {
        // Scaling alone would only creep towards zero. With a friction of 0.1, a speed of 2
        // becomes 1.8, and one of 0.009 becomes 0.
        return std::abs(speed) < FrictionSystem::STOP_THRESHOLD ? 0 : speed * kept;
    };
    return {slow(velocity.x), slow(velocity.y)};
}

// Each force counts down its frames, and goes after its last.
Vec2 Pushed(Vec2 velocity, AppliedForceComponent& forces) {
    auto& instances = forces.ForceInstances;
    // Goes from the end, so that erasing shifts only forces that have already been added.
    for (auto instance = instances.end(); instance != instances.begin();) {
        velocity += (--instance)->Force;
        if (--instance->FramesLifetime <= 0) instance = instances.erase(instance);
    }
    return velocity;
}

void Push(Entity target, const GZoneComponent& zone, Vec2 zoneCenter) {
    // A target exactly at the centre has no direction, and so gets a push of zero.
    const Vec2 away = DirectionOf(target.Get<PositionComponent>().Position() - zoneCenter);
    // A force of 2 on a target with an immunity of 0.25 pushes with 1.5.
    const Vec2 force = away * zone.Force * (1 - target.Get<KnockbackImmunityComponent>().Value);
    const float duration = zone.CollisionType == CollisionType::OnStay ? StayPushDuration : zone.Duration;
    target.Set(GForceComponent{.Force = force, .SmoothingEffect = zone.Easing, .Duration = duration});
}

} // namespace

void GForceSystem::Run() {
    for (auto [entity, forces, push] : _pushed) {
        // A push without a duration counts as over, which also avoids dividing by zero.
        const float progress = push.Duration > 0 ? push.TimePassed / push.Duration : 1;
        if (progress >= 1) {
            entity.Del<GForceComponent>();
            continue;
        }
        // A linear push of 1 second in frames of 0.25 acts with 1, 0.75, 0.5 and 0.25 of its
        // force, and is then removed.
        const float strength = push.SmoothingEffect == Easing::Linear ? 1 - progress : 1;
        forces.ForceInstances.push_back({push.Force * strength, 1});
        push.TimePassed += Time::Delta();
    }
}

void TorqueSystem::Run() {
    for (auto [entity, position, rotation, torque] : _spinning)
        rotation.SetRadAngle(rotation.RadAngle() + Time::Delta() * torque.Speed * Deg2Rad);
}

void FrictionSystem::Run() {
    for (auto [entity, body, friction] : _slowed)
        body.Velocity = Slowed(body.Velocity, friction);
}

void ApplyForceSystem::Run() {
    for (auto [entity, forces, body] : _pushed)
        body.Velocity = Pushed(body.Velocity, forces);
}

void StopOnObstacleMapCollisionSystem::Run() {
    for (auto [entity, position, body, limit] : _limited) {
        limit.LeftDuration -= Time::Delta();
        // The frame in which the time runs out is still checked, but `limit` is not to be used
        // below.
        if (limit.LeftDuration < 0) entity.Del<LimitVelocityAgainstObstacleMapComponent>();

        const ObstacleMapSystem& map = *ObstacleMapSystem::Instance();
        const Vec2i cell = map.WorldToGrid(position.Position());
        const Vec2 direction = DirectionOf(body.Velocity);
        const std::optional<int> steps = StepsToObstacle(map, cell, direction);
        if (!steps) continue;

        // An obstacle 1 to 6 steps ahead turns the body round; at 7 it stops.
        body.Velocity = *steps < CellsLookedAhead ? -body.Velocity : Vec2();
        // Both the lasting push and the waiting forces go, or they would add to the new velocity.
        entity.Del<GForceComponent>();
        if (auto* forces = entity.TryGet<AppliedForceComponent>()) forces->ForceInstances.clear();
        // `direction` was taken before the bounce, so one step back along it leads away from the
        // obstacle.
        position.SetPosition(map.GridToWorld(CellAlong(cell, direction, -1)));
    }
}

void VelocitySystem::Run() {
    const float delta = Time::Delta();
    for (auto [entity, position, body] : _bodies) {
        const Vec2 step = body.Velocity * delta;
        if (step != Vec2()) position.SetPosition(position.Position() + step);
    }
}

void GZonesSystem::Run() {
    for (auto [entity, zone, container, position] : _zones)
        for (Entity target : container.Collisions(zone.CollisionType)) {
            // Contacts are collider entities, and those that carry no team are not pushed.
            const auto* team = target.IsAlive() ? target.TryGet<TeamComponent>() : nullptr;
            if (team && team->Team != zone.SelfTeam) Push(target, zone, position.Position());
        }
}

} // namespace dravelund
