#include "core/ecs/heat_maps/heat_maps.h"

#include "core/ecs/chunk_iterate.h"
#include "core/ecs/read_ahead.h"

namespace dravelund {
namespace {

// Rows between the one marked and the one whose position and size are asked for.
constexpr int MarkReadAhead = 8;

} // namespace

void GroundHeatMapSystem::Run() {
    Mark(ReadAhead(ChunkIterate(_entities, 2), MarkReadAhead));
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
