/*
 * Sizes the grid from the world rectangle, stamps rectangles of heat into it and draws it for
 * debugging. A rescale builds the grid anew and drops all that was marked.
 */
#include "core/ecs/heat_maps/base_heat_map_system.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_space.h"
#include "core/utils/debug_draw.h"

namespace dravelund {

void BaseHeatMapSystem::AddEntityToHeatMap(Vec2 position, int width, int height, int stamp) {
    const Vec2i center = WorldToGrid(position);
    // Clipping happens in the bounds: a centre at column 0 with width 1 marks columns 0 and 1, and
    // one at column -3 gives the range 0 to -2, which marks nothing.
    for (int y = std::max(center.y - height, 0); y <= std::min(center.y + height, _height - 1); ++y)
        for (int x = std::max(center.x - width, 0); x <= std::min(center.x + width, _width - 1); ++x) {
            HeatMapValue& stored = _map[GridToIndex({x, y})];
            // Overwrites instead of adding, so overlapping marks still read 1.
            stored.Heat = 1;
            stored.HeatFrameHash = stamp;
        }
}

int BaseHeatMapSystem::FrameHashFunction() const {
    return TimeTracker::Instance()->FrameCount();
}

void BaseHeatMapSystem::DrawMap() const {
    for (Vec2i cell; cell.y < _height; ++cell.y) {
        for (cell.x = 0; cell.x < _width; ++cell.x) {
            const Color color = HeatAt(cell) == 0 ? Color::White.WithAlpha(0.1f) : Color{1, 0, 0, 1};
            if (ForceAt(cell).z != 0)
                DebugDrawExtensions::DrawCircle({GridToWorld(cell), 0}, _cellSize, color);
            else
                DebugDrawExtensions::DrawCross(GridToWorld(cell), _cellSize, color);
        }
    }
}

void BaseHeatMapSystem::PreInit() {
    // The qualified call skips an override, but the member pointer subscribed below dispatches
    // virtually, so a rescale does reach the override.
    BaseHeatMapSystem::CreateGrid();
    WorldSpace::WorldRescaledEvent().Subscribe(this, &BaseHeatMapSystem::CreateGrid);
}

void BaseHeatMapSystem::CreateGrid() {
    _cellSizeHalf = _cellSize / 2;
    // The extra cell covers the remainder: a width of 10 with cells of 0.6 gives 16 whole cells,
    // so 17 columns.
    _width = ToInt(WorldSpace::WorldRect().Width / _cellSize) + 1;
    _height = ToInt(WorldSpace::WorldRect().Height / _cellSize) + 1;
    _map.assign(static_cast<std::size_t>(_width) * _height, {});
}

} // namespace dravelund
