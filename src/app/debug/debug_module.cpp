/*
 * Draws what the game world normally keeps unseen as debug lines, with one small system for each
 * kind of shape. The systems hold no drawing state and submit their lines again on every Run.
 * Colliders and pick-up ranges come from filters over the world's entities, while the field, the
 * maps and the quadrants are read from static access points. The injector pairs each system with
 * its own switch in the world data.
 */
#include "app/debug/debug_module.h"

#include "core/ecs/heat_maps/heat_maps.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/quadrant_system.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_space.h"
#include "engine/ecs/filter.h"
#include "engine/render/debug_lines.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "scenario/world_data.h"

#include <numbers>

namespace dravelund {
namespace {

constexpr int CircleSegments = 24;
constexpr Color Magenta{1, 0, 1, 1}, Red{1, 0, 0, 1}, Green{0, 1, 0, 1};

// Approximates the circle by 24 chords of 15 degrees, which stray inward from the true edge by
// less than 1% of the radius. With radius 2 around the origin, the first runs from (2, 0) to about
// (1.93, 0.52).
void DrawCircle(Vec2 centre, float radius, Color color) {
    for (int segment = 0; segment < CircleSegments; ++segment) {
        const auto angle = [](int at) {
            return 2 * std::numbers::pi_v<float> * static_cast<float>(at) / CircleSegments;
        };
        const Vec2 from = centre + radius * Vec2{std::cos(angle(segment)), std::sin(angle(segment))};
        // The last chord ends at segment 24, a full turn, and so closes the circle at its starting
        // point.
        const Vec2 to = centre + radius * Vec2{std::cos(angle(segment + 1)), std::sin(angle(segment + 1))};
        DebugLines::Draw({from, 0}, {to, 0}, color);
    }
}

class DebugDrawColliderGizmosSystem : public System {
public:
    void Run() override {
        // Disabled colliders are left out. The offset moves the circle from the entity's origin to
        // where the collider really sits.
        for (auto [entity, position, collider] : _colliders)
            if (collider.Enabled) DrawCircle(position.Position() + collider.Offset, collider.Radius, Magenta);
    }

private:
    Filter<PositionComponent, ColliderComponent> _colliders{World()};
};

class DebugDrawWorldRectSystem : public System {
public:
    void Run() override {
        const Rect& field = WorldSpace::WorldRect();
        // The corners go round the rectangle, so neighbours in the array share a side; another
        // order would draw diagonals. The remainder below joins corner 3 back to corner 0.
        const Vec2 corners[] = {
            field.Min(), {field.Max().x, field.Min().y}, field.Max(), {field.Min().x, field.Max().y}};
        for (int side = 0; side < 4; ++side)
            DebugLines::Draw({corners[side], 0}, {corners[(side + 1) % 4], 0}, Red);
    }
};

class DebugDrawInfluenceMapSystem : public System {
public:
    void Run() override {
        // There may be no map, and then nothing is drawn; the obstacle map below is treated alike.
        if (const auto& map = GroundHeatMapSystem::Instance()) map->DrawMap();
    }
};

class DebugDrawObstacleMapSystem : public System {
public:
    void Run() override {
        if (const auto& map = ObstacleMapSystem::Instance()) map->DrawMap();
    }
};

class DebugDrawQuadrantGizmosSystem : public System {
public:
    void Run() override {
        // Walks the flat indices and turns each into grid coordinates, so quadrants without any
        // entity are drawn too.
        for (int index = 0; index < QuadrantSystem::QuadrantsCount; ++index)
            QuadrantSystem::DebugDrawQuadrant(QuadrantSystem::QuadrantIdxToGrid(index));
    }
};

class DebugDrawPickUpRangeGizmosSystem : public System {
public:
    void Run() override {
        // Uses the clamped value, so the circle shows the range within its limits, centred on the
        // pick-up point and not on the entity's origin.
        for (auto [entity, range, position] : _pickers)
            DrawCircle(position.Position() + PickUpPointOffset, range.GetClampedValue(), Green);
    }

private:
    Filter<PickUpRangeComponent, PositionComponent> _pickers{World()};
};

} // namespace

// The switches are consulted only here and not in any Run, so changing one later has no effect on
// a list already built.
void DebugModuleInjector::InjectSystems(SystemList& systems) const {
    AddIf<DebugDrawColliderGizmosSystem>(systems, _worldData.ColliderGizmos);
    AddIf<DebugDrawWorldRectSystem>(systems, _worldData.WorldRectGizmos);
    AddIf<DebugDrawInfluenceMapSystem>(systems, _worldData.InfluenceMapGizmos);
    AddIf<DebugDrawObstacleMapSystem>(systems, _worldData.ObstacleMapGizmos);
    AddIf<DebugDrawQuadrantGizmosSystem>(systems, _worldData.QuadrantsGizmos);
    AddIf<DebugDrawPickUpRangeGizmosSystem>(systems, _worldData.PickUpRangeGizmos);
}

} // namespace dravelund
