#include "core/ecs/heat_maps/heat_map_module.h"

#include "core/ecs/heat_maps/heat_maps.h"

namespace dravelund {

void HeatMapModuleInjector::InjectSystems(SystemList& systems) const {
    // The world's other systems read the obstacles from their list, by Injected<ObstacleMapSystem>().
    const auto obstacles = std::make_shared<ObstacleMapSystem>();
    systems.Add<GroundHeatMapSystem>().Add<AirHeatMapSystem>().Add(obstacles).Inject(*obstacles);
}

void HeatMapModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<UpdateObstacleMapEvent>();
}

} // namespace dravelund
