#include "core/ecs/heat_maps/heat_maps.h"

#include "core/ecs/chunk_iterate.h"

namespace dravelund {

void GroundHeatMapSystem::Run() {
    Mark(ChunkIterate(_entities, 2));
}

void AirHeatMapSystem::Run() {
    Mark(_entities);
}

void ObstacleMapSystem::Run() {
    if (!std::exchange(_wasRescaled, false) && _requests.IsEmpty()) return;
    ++_frameHash;
    Mark(_entities);
}

void ObstacleMapSystem::CreateGrid() {
    BaseHeatMapSystem::CreateGrid();
    _wasRescaled = true;
}

} // namespace dravelund
