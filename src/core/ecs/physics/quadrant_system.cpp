/*
 * Sorts positions into a grid of quadrants and keeps the outcome on each entity as a bit mask, one
 * bit per quadrant index. Run writes the masks; the queries read only them and never a position,
 * so an answer is as fresh as the last run that reached the entity. FilterByHitLayers joins the
 * masks with the collision layers into lists by quadrant, which hold the caller's indices rather
 * than entities.
 */
#include "core/ecs/physics/quadrant_system.h"

#include "core/ecs/chunk_iterate.h"
#include "core/ecs/world_space.h"
#include "core/utils/debug_draw.h"

#include <bit>

namespace dravelund {
namespace {

// A small item's key may lag behind its position by about this many frames, as each run refreshes
// only a share of them.
constexpr int FramesPerRefresh = 5;

// A position in the middle cell, grid (1, 1), has index 4 and so the key 16.
int KeyAt(Vec2 position) {
    return 1 << QuadrantSystem::WorldToQuadrantIndex(position);
}

// Probes the centre and eight points on the rim.
int KeysOfCircle(Vec2 center, float radius) {
    int keys = 0;
    // The corner probes are shortened on both axes: 0.7 each way lies about 0.99 radii from the
    // centre, still inside the circle. A negative radius mirrors the probes and gives the same
    // mask.
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            keys |= KeyAt(center + Vec2(x, y) * (x != 0 && y != 0 ? 0.7f * radius : radius));
    return keys;
}

} // namespace

// Counts cells from the near corner of the middle one, then adds 1 so that the middle is cell 1. A
// point 20 to the right of the centre gives (20 + 6.5) / 13 + 1, about 3.04, which the clamp
// brings back to 2.
Vec2i QuadrantSystem::WorldToGrid(Vec2 position) {
    const Vec2 corner = WorldSpace::WorldRect().Center() - QuadrantCellSize / 2;
    const Vec2 cell = (position - corner) / QuadrantCellSize + 1.0f;
    return {Clamp(ToInt(cell.x), 0, QuadrantMatrixSize - 1), Clamp(ToInt(cell.y), 0, QuadrantMatrixSize - 1)};
}

Vec2 QuadrantSystem::GridToWorld(Vec2i grid) {
    return WorldSpace::WorldRect().Center() + QuadrantCellSize * Vec2(grid - 1);
}

std::vector<int> QuadrantSystem::GetAllEntitiesInQuadrants(int totalCount,
                                                           const GetQuadrantItemDelegate& getQuadrantItem,
                                                           std::span<const int> quadrantKeys) {
    std::vector<int> indices;
    for (int index = 0; index < totalCount; ++index) {
        // A candidate without an item is passed over, and an empty list of keys selects nothing.
        const QuadrantItem* item = getQuadrantItem(index);
        if (item && std::ranges::any_of(quadrantKeys, [&](int quadrant) { return item->At(quadrant); }))
            indices.push_back(index);
    }
    return indices;
}

std::vector<Entity> QuadrantSystem::GetAllEntitiesInQuadrants(const FilterBase& filter,
                                                              std::span<const int> quadrantKeys) {
    // The indices found below are places in this list, so it must stay unchanged until they are
    // turned back into entities.
    const std::vector<Entity> candidates = filter.Entities();
    const auto itemAt = [&](int index) { return candidates.at(index).TryGet<QuadrantItem>(); };
    std::vector<Entity> entities;
    for (int index : GetAllEntitiesInQuadrants(std::ssize(candidates), itemAt, quadrantKeys))
        entities.push_back(candidates.at(index));
    return entities;
}

std::vector<Entity> QuadrantSystem::GetAllEntitiesInQuadrant(const FilterBase& filter, int quadrantKey) {
    return GetAllEntitiesInQuadrants(filter, {&quadrantKey, 1});
}

QuadrantSystem::HitLayerTable QuadrantSystem::FilterByHitLayers(int totalCount,
                                                                const GetQuadrantItemDelegate& getQuadrantItem,
                                                                const GetColliderDelegate& getCollider,
                                                                RLayer mainLayer) {
    HitLayerTable table;
    FilterByHitLayers(totalCount, getQuadrantItem, getCollider, mainLayer, table);
    return table;
}

void QuadrantSystem::FilterByHitLayers(int totalCount, const GetQuadrantItemDelegate& getQuadrantItem,
                                       const GetColliderDelegate& getCollider, RLayer mainLayer, HitLayerTable& table) {
    // Clearing a vector keeps its capacity, so a table that is passed in again seldom allocates.
    for (auto& sides : table)
        for (std::vector<int>& side : sides)
            side.clear();
    for (int index = 0; index < totalCount; ++index) {
        const ColliderComponent& collider = getCollider(index);
        // A collider on the main layer goes to side 0 without asking the layer table, so it is
        // never listed on side 1, even if its layer collides with itself.
        if (!collider.Enabled) continue;
        int side = 0;
        if (collider.Layer != mainLayer) {
            if (!RPhysicsLayers::DoLayersCollide(mainLayer, collider.Layer)) continue;
            side = 1;
        }
        const QuadrantItem* item = getQuadrantItem(index);
        // Bits past the ninth are cut off, since the bit number indexes the table. Each round
        // takes the lowest set bit and then drops it: the mask 18 goes to quadrants 1 and then 4.
        auto keys = item ? static_cast<unsigned>(item->QuadrantKeys) & ((1u << QuadrantsCount) - 1) : 0u;
        for (; keys != 0; keys &= keys - 1)
            table[std::countr_zero(keys)][side].push_back(index);
    }
}

void QuadrantSystem::DebugDrawQuadrant(Vec2i grid, Color color) {
    DebugDrawExtensions::DrawRect(Rect::Around(GridToWorld(grid), Vec2(QuadrantCellSize)), color);
}

void QuadrantSystem::Run() {
    // Big colliders are redone in full on each run, unlike the small items below.
    for (auto [entity, position, item, collider] : _bigColliders)
        item.QuadrantKeys = KeysOfCircle(position.Position() + collider.Offset, collider.Radius);
    for (auto [entity, position, item] : ChunkIterate(_smallItems, FramesPerRefresh))
        item.QuadrantKeys = KeyAt(position.Position());
}

} // namespace dravelund
