#include "scenario/types.h"

#include "scenario/map_data.h"
#include "scenario/run_scenario.h"
#include "scenario/stage_data.h"
#include "scenario/world_data.h"

namespace dravelund {

void RegisterScenarioTypes() {
    Types::Add<MapData, MapQuests, StageData>();
    Types::Add<RunScenario, ScenariosRegistry, DescentWorldConfig, WorldData>();
}

} // namespace dravelund
