/*
 * Sets the order of the physics systems: quadrants ahead of the collision test that needs them,
 * forces ahead of velocities, and results last.
 */
#include "core/ecs/physics/physics_module.h"

#include "core/ecs/physics/collision_systems.h"
#include "core/ecs/physics/motion_systems.h"

namespace dravelund {

void PhysicsModuleInjector::InjectSystems(SystemList& systems) const {
    // Both collision systems that take this get the same object, so what one leaves in the
    // containers the other finds there.
    const auto filled = std::make_shared<FilledContainers>();
    systems.Add<PhysicsModuleStartupSystem>()
        .Add<SwitchColliderOverTimeSystem>()
        .Add<ClearOnEnterOnExitCollisionSystem>(filled)
        .Add<QuadrantSystem>()
        .Add<CollisionSystem>()
        .Add<FrictionSystem>()
        .Add<GForceSystem>()
        .Add<TorqueSystem>()
        .Add<ApplyForceSystem>()
        .Add<StopOnObstacleMapCollisionSystem>()
        .Add<VelocitySystem>()
        .Add<FinalizeCollisionSystem>(filled)
        .Add<InvokeCollisionEventsSystem>()
        .Add<GZonesSystem>()
        .Add<PhysicsModuleCleanUpSystem>();
}

} // namespace dravelund
