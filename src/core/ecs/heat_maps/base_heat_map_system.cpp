#include "core/ecs/heat_maps/base_heat_map_system.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_space.h"
#include "core/utils/debug_draw.h"
#include "engine/base/time.h"

namespace dravelund {

Vec2i BaseHeatMapSystem::WorldToGrid(Vec2 position) const {
    // Far enough from the ends of int for callers to step to a neighbour.
    constexpr int Limit = 1 << 28;
    const Vec2 cell = (position - WorldSpace::WorldRect().Min()) / _cellSize;
    return {Clamp(ToInt(cell.x), -Limit, Limit), Clamp(ToInt(cell.y), -Limit, Limit)};
}

Vec2 BaseHeatMapSystem::GridToWorld(Vec2i cell) const {
    return _cellSize * Vec2(cell) + _cellSize / 2 + WorldSpace::WorldRect().Min();
}

Vec3 BaseHeatMapSystem::ForceAt(Vec2i cell) const {
    return AreCoordinatesValid(cell) ? _forces[GridToIndex(cell)].Read(Time::FrameCount()) : Vec3();
}

void BaseHeatMapSystem::SetForceAt(Vec2i cell, Vec3 force, int stamp) {
    if (AreCoordinatesValid(cell)) _forces[GridToIndex(cell)] = {force, stamp};
}

// Row by row, with the bounds in locals: a write to a cell could otherwise be the grid's width, read anew each time.
void BaseHeatMapSystem::AddEntityToHeatMap(Vec2 position, int width, int height, int stamp) {
    const Vec2i center = WorldToGrid(position);
    const int left = std::max(center.x - width, 0);
    const int right = std::min(center.x + width, _width - 1);
    if (left > right) return;
    const int bottom = std::min(center.y + height, _height - 1);
    for (int y = std::max(center.y - height, 0); y <= bottom; ++y) {
        const auto row = _heat.begin() + GridToIndex({left, y});
        std::fill(row, row + (right - left + 1), Stamped<float>{1, stamp});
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
    BaseHeatMapSystem::CreateGrid();
    WorldSpace::WorldRescaledEvent().Subscribe(this, &BaseHeatMapSystem::CreateGrid);
}

void BaseHeatMapSystem::CreateGrid() {
    _width = ToInt(WorldSpace::WorldRect().Width / _cellSize) + 1;
    _height = ToInt(WorldSpace::WorldRect().Height / _cellSize) + 1;
    const auto cells = static_cast<std::size_t>(_width) * _height;
    _heat.assign(cells, {});
    _forces.assign(cells, {});
}

} // namespace dravelund
