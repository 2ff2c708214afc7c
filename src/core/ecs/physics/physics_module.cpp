#include "core/ecs/physics/physics_module.h"

#include "core/ecs/physics/collision_systems.h"
#include "core/ecs/physics/motion_systems.h"

namespace dravelund {

void PhysicsModuleInjector::InjectSystems(SystemList& systems) const {
    const auto narrowPhase = std::make_shared<NarrowPhase>();
    systems.Add<SwitchColliderOverTimeSystem>()
        .Add<ClearOnEnterOnExitCollisionSystem>()
        .Add<QuadrantSystem>()
        .Add<CollisionSystem>(narrowPhase)
        .Add<FrictionSystem>()
        .Add<GForceSystem>()
        .Add<TorqueSystem>()
        .Add<ApplyForceSystem>()
        .Add<StopOnObstacleMapCollisionSystem>()
        .Add<VelocitySystem>()
        .Add<FinalizeCollisionSystem>(narrowPhase)
        .Add<InvokeCollisionEventsSystem>()
        .Add<GZonesSystem>();
}

} // namespace dravelund
