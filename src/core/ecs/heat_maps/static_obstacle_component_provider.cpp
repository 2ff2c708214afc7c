/*
 * Gives an entity its configured mark size and the obstacle tag, then requests a rebuild of the
 * map.
 */
#include "core/ecs/heat_maps/static_obstacle_component_provider.h"

#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/content/fields.h"

namespace dravelund {

void StaticObstacleComponentProvider::Describe(Fields& fields) {
    fields("colliderSettings", _colliderSettings);
}

void StaticObstacleComponentProvider::SetupEntity(Entity entity) {
    entity.Set(_colliderSettings);
    entity.Get<ObstacleMapEntityTag>();
    // That map is not redrawn each frame, so a new obstacle must ask for it.
    Globals<UpdateObstacleMapEvent>::PublishDelayed(WorldProvider::GameWorld());
}

} // namespace dravelund
