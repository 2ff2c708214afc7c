#pragma once

#include "core/ecs/physics/collision_components.h"
#include "core/ecs/team.h"
#include "engine/base/inline_vector.h"
#include "engine/base/math.h"

// Velocities are in units a second. Forces and friction act once a frame, whatever its length.
namespace dravelund {

struct VelocityComponent {
    Vec2 Velocity;
};

// Added to the velocity in so many frames, and in one at least.
struct ForceInstance {
    Vec2 Force;
    int FramesLifetime = 1;
    const void* Source = nullptr; // Only compared, by Renew.
};

struct AppliedForceComponent {
    // A step, a shove and a knockback: most bodies have no more at once.
    static constexpr std::size_t UsualCount = 3;

    void Recycle() { ForceInstances.clear(); }

    // Takes the place of the force from the same source, if that still acts.
    void Renew(const ForceInstance& force) {
        const auto earlier = std::ranges::find(ForceInstances, force.Source, &ForceInstance::Source);
        if (earlier == ForceInstances.end())
            ForceInstances.push_back(force);
        else
            *earlier = force;
    }

    InlineVector<ForceInstance, UsualCount> ForceInstances;
};

// The share of its velocity that the entity loses in each frame.
class FrictionComponent {
public:
    float Friction() const { return _friction; }
    float OneMinusFriction() const { return _oneMinusFriction; }
    void SetValue(float value) {
        _friction = std::isnan(value) ? 1 : Clamp01(value);
        _oneMinusFriction = 1 - _friction;
    }

private:
    float _friction = 0;
    float _oneMinusFriction = 1; // What the velocity keeps.
};

// Whether a push keeps its strength or fades out.
enum class Easing { None, Linear };

// A push that lasts for some seconds. It needs an `AppliedForceComponent`.
struct GForceComponent {
    Vec2 Force;
    Easing SmoothingEffect = Easing::None;
    float TimePassed = 0;
    float Duration = 0;
};

struct TorqueComponent {
    float Speed = 0; // degrees a second
};

// The share of a push that the entity ignores.
struct KnockbackImmunityComponent {
    float Value = 0;
};

// For so many seconds the entity bounces off static obstacles, or stops before them.
struct LimitVelocityAgainstObstacleMapComponent {
    float LeftDuration = 0;
};

struct IgnoreLimitVelocityAgainstObstacleMapTag {};

// Pushes away the members of other teams that touch the entity's colliders. A negative force pulls.
struct GZoneComponent {
    float Force = 0;
    dravelund::Easing Easing = dravelund::Easing::None;
    float Duration = 0;
    TeamEnum SelfTeam = TeamEnum::Neutral;
    dravelund::CollisionType CollisionType = dravelund::CollisionType::OnEnter;
};

} // namespace dravelund
