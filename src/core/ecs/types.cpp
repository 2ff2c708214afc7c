/*
 * Adds the entity core's component types to the registry through a single variadic call. A new
 * component that content must name joins the template list, and its header the includes.
 */
#include "core/ecs/types.h"

#include "core/ecs/clock/particle_system_pause_listener.h"
#include "core/ecs/game_entity.h"
#include "core/ecs/heat_maps/static_obstacle_component_provider.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/g_zone_entity_component.h"
#include "core/ecs/transforms/transform_component_provider.h"

namespace dravelund {

void RegisterCoreEcsTypes() {
    Types::Add<WorldProvider, GameEntity, TransformComponentProvider, ColliderPack, GZoneEntityComponent,
               StaticObstacleComponentProvider, ParticleSystemPauseListener>();
}

} // namespace dravelund
