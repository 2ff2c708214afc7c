#pragma once

#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/ecs/system.h"

namespace dravelund {

// Turns a lasting push into this frame's force. It runs before the forces are applied.
class GForceSystem : public System {
public:
    void Run() override;

private:
    Filter<AppliedForceComponent, GForceComponent> _pushed{World()};
};

class TorqueSystem : public System {
public:
    void Run() override;

private:
    Filter<PositionComponent, RotationComponent, TorqueComponent> _spinning{World()};
};

// Slows each body by its friction. The frame time plays no part.
class FrictionSystem : public System {
public:
    // Along an axis, anything slower comes to rest.
    static constexpr float STOP_THRESHOLD = 0.01f;

    void Run() override;

private:
    Filter<VelocityComponent, FrictionComponent> _slowed{World()};
};

// Adds the forces on each body to its velocity, at full strength: a force is a change of velocity in one frame.
class ApplyForceSystem : public System {
public:
    void Run() override;

private:
    Filter<AppliedForceComponent, VelocityComponent> _pushed{World()};
};

// Looks a fixed way ahead of an entity that was knocked back. It stops when an obstacle is just that far, and bounces
// when one is nearer.
class StopOnObstacleMapCollisionSystem : public System {
public:
    void Run() override;

private:
    Filter<PositionComponent, VelocityComponent, LimitVelocityAgainstObstacleMapComponent,
           Without<IgnoreLimitVelocityAgainstObstacleMapTag>>
        _limited{World()};
};

class VelocitySystem : public System {
public:
    void Run() override;

private:
    Filter<PositionComponent, VelocityComponent> _bodies{World()};
};

// Gives a push to whoever a zone has caught. It starts in the next frame.
class GZonesSystem : public System {
public:
    void Run() override;

private:
    Filter<GZoneComponent, CollisionContainer, PositionComponent> _zones{World()};
};

} // namespace dravelund
