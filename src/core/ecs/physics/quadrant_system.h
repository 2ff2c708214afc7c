#pragma once

#include "core/ecs/physics/collider_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/color.h"
#include "engine/ecs/system.h"

#include <array>
#include <functional>
#include <span>

namespace dravelund {

// The broad phase: sorts entities into three by three quadrants around the centre of the field. The outer quadrants
// reach outwards without end.
class QuadrantSystem : public System {
public:
    static constexpr float QuadrantCellSize = 13;
    static constexpr int QuadrantMatrixSize = 3;
    static constexpr int QuadrantsCount = QuadrantMatrixSize * QuadrantMatrixSize;

    static Vec2i WorldToGrid(Vec2 position);
    static int GridToQuadrantIndex(Vec2i grid) { return grid.y * QuadrantMatrixSize + grid.x; }
    static Vec2i QuadrantIdxToGrid(int index) { return {index % QuadrantMatrixSize, index / QuadrantMatrixSize}; }
    static int WorldToQuadrantIndex(Vec2 position) { return GridToQuadrantIndex(WorldToGrid(position)); }
    // The centre of the cell.
    static Vec2 GridToWorld(Vec2i grid);

    // The quadrant item of the candidate at an index, or none.
    using GetQuadrantItemDelegate = std::function<const QuadrantItem*(int index)>;
    using GetColliderDelegate = std::function<const ColliderComponent&(int index)>;
    // For each quadrant, the indices of the tested side (0) and of the side that it may hit (1).
    using HitLayerTable = std::array<std::array<std::vector<int>, 2>, QuadrantsCount>;

    // The indices below the count whose item lies in any of the quadrants, ascending.
    static std::vector<int> GetAllEntitiesInQuadrants(int totalCount, const GetQuadrantItemDelegate& getQuadrantItem,
                                                      std::span<const int> quadrantKeys);
    static std::vector<int> GetAllEntitiesInQuadrant(int totalCount, const GetQuadrantItemDelegate& getQuadrantItem,
                                                     int quadrantKey) {
        return GetAllEntitiesInQuadrants(totalCount, getQuadrantItem, {&quadrantKey, 1});
    }
    // Those of the filter's entities that lie in any of the quadrants, in its order. Where this would run every frame,
    // walk the filter and ask `QuadrantItem::At` instead.
    static std::vector<Entity> GetAllEntitiesInQuadrants(const FilterBase& filter, std::span<const int> quadrantKeys);
    static std::vector<Entity> GetAllEntitiesInQuadrant(const FilterBase& filter, int quadrantKey);

    // The enabled colliders below the count, by quadrant: those on the main layer on the tested side, and those that it
    // meets on the other. One that lies in several quadrants is listed in each.
    static HitLayerTable FilterByHitLayers(int totalCount, const GetQuadrantItemDelegate& getQuadrantItem,
                                           const GetColliderDelegate& getCollider, RLayer mainLayer);
    // The same into a table whose lists are emptied first, for storage that serves from frame to frame.
    static void FilterByHitLayers(int totalCount, const GetQuadrantItemDelegate& getQuadrantItem,
                                  const GetColliderDelegate& getCollider, RLayer mainLayer, HitLayerTable& table);

    // Outlines a cell with debug lines; in red when it is named by a position.
    static void DebugDrawQuadrant(Vec2i grid, Color color = Color::White);
    static void DebugDrawQuadrant(Vec2 position) { DebugDrawQuadrant(WorldToGrid(position), {1, 0, 0, 1}); }

    void Run() override;

private:
    Filter<PositionComponent, QuadrantItem, Without<ExistsInMultipleQuadrantsTag>> _smallItems{World()};
    Filter<PositionComponent, QuadrantItem, ColliderComponent, ExistsInMultipleQuadrantsTag> _bigColliders{World()};
};

} // namespace dravelund
