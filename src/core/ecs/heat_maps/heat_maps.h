#pragma once

#include "core/ecs/heat_maps/base_heat_map_system.h"
#include "core/ecs/heat_maps/heat_map_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/per_application.h"
#include "engine/base/ref.h"

namespace dravelund {

// A map that marks the entities with one tag. `Instance` is the one of the running game world.
template <class Map, class Tag>
class TaggedHeatMapSystem : public BaseHeatMapSystem {
public:
    static const Ref<Map>& Instance() { return PerApplication<Ref<Map>, Map>(); }

    void PreInit() override {
        BaseHeatMapSystem::PreInit();
        PerApplication<Ref<Map>, Map>() = static_cast<Map*>(this);
    }

private:
    // Only Map derives from it.
    explicit TaggedHeatMapSystem(float cellSize) : BaseHeatMapSystem(cellSize) {}
    friend Map;

protected:
    void Mark(const auto& entities) {
        const int stamp = FrameHashFunction();
        for (auto [entity, position, size] : entities)
            AddEntityToHeatMap(position.Position(), size.Width, size.Height, stamp);
    }

    Filter<PositionComponent, HeatMapEntityComponent, Tag> _entities{World()};
};

inline constexpr float UnitMapCellSize = 0.6f;

// Walking units. Half of them are marked in each frame, so a frame's map shows only that half.
class GroundHeatMapSystem : public TaggedHeatMapSystem<GroundHeatMapSystem, GroundHeatMapEntityTag> {
public:
    GroundHeatMapSystem() : TaggedHeatMapSystem(UnitMapCellSize) {}

    void Run() override;
};

// Flying units.
class AirHeatMapSystem : public TaggedHeatMapSystem<AirHeatMapSystem, AirHeatMapEntityTag> {
public:
    AirHeatMapSystem() : TaggedHeatMapSystem(UnitMapCellSize) {}

    void Run() override;
};

// Static obstacles. It is rebuilt only on an `UpdateObstacleMapEvent` or after a rescale, and its stamps count
// rebuilds, not frames.
class ObstacleMapSystem : public TaggedHeatMapSystem<ObstacleMapSystem, ObstacleMapEntityTag> {
public:
    static constexpr float ObstacleMapCellSize = 0.2f;

    ObstacleMapSystem() : TaggedHeatMapSystem(ObstacleMapCellSize) {}

    int FrameHashFunction() const final { return _frameHash; }
    void Run() override;

private:
    void CreateGrid() override;

    int _frameHash = 0;
    bool _wasRescaled = false;
    Filter<UpdateObstacleMapEvent> _requests{World()};
};

} // namespace dravelund
