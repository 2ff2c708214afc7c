#include "core/ecs/heat_maps/heat_map_module.h"

#include "core/ecs/heat_maps/heat_maps.h"

namespace dravelund {

void HeatMapModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<GroundHeatMapSystem>().Add<AirHeatMapSystem>().Add<ObstacleMapSystem>();
}

void HeatMapModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<UpdateObstacleMapEvent>();
}

} // namespace dravelund
