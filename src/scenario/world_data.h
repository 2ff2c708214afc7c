#pragma once

#include "engine/content/asset.h"
#include "engine/scene/game_object.h"

namespace dravelund {

// The settings of the game scene's world.
class WorldData : public Asset {
public:
    void Describe(Fields& fields) override;

    bool SpawnEnemies = true;
    Template<GameObject> Portal;
    // TODO: the game scene's loading data, and the cheats.

    // Debug drawing.
    bool WorldRectGizmos = false;
    bool QuadrantsGizmos = false;
    bool ColliderGizmos = false;
    bool PickUpRangeGizmos = false;
    bool InfluenceMapGizmos = false;
    bool ObstacleMapGizmos = false;
    bool WorldGeneratorGizmos = false;
};

} // namespace dravelund
