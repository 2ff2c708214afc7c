#include "core/ecs/heat_maps/heat_map_module.h"

#include "core/ecs/heat_maps/heat_maps.h"

namespace dravelund {

void HeatMapModuleInjector::InjectSystems(SystemList& systems) const {
    // The world's other systems read the maps from their list, by Injected<ObstacleMapSystem>() and the like.
    const auto ground = std::make_shared<GroundHeatMapSystem>();
    const auto air = std::make_shared<AirHeatMapSystem>();
    const auto obstacles = std::make_shared<ObstacleMapSystem>();
    systems.Add(ground).Add(air).Add(obstacles).Inject(*ground).Inject(*air).Inject(*obstacles);
}

void HeatMapModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<UpdateObstacleMapEvent>();
}

} // namespace dravelund
