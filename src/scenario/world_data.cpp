#include "scenario/world_data.h"

#include "engine/scene/template.h"

namespace dravelund {

void WorldData::Describe(Fields& fields) {
    fields("spawnEnemies", SpawnEnemies);
    fields("portal", Portal);
    fields("worldRectGizmos", WorldRectGizmos);
    fields("quadrantsGizmos", QuadrantsGizmos);
    fields("colliderGizmos", ColliderGizmos);
    fields("pickUpRangeGizmos", PickUpRangeGizmos);
    fields("influenceMapGizmos", InfluenceMapGizmos);
    fields("obstacleMapGizmos", ObstacleMapGizmos);
    fields("worldGeneratorGizmos", WorldGeneratorGizmos);
}

} // namespace dravelund
