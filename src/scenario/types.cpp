#include "scenario/types.h"

#include "scenario/run_scenario.h"
#include "scenario/world_data.h"

namespace dravelund {

void RegisterScenarioTypes() {
    Types::Add<RunScenario, ScenariosRegistry, DescentWorldConfig, WorldData>();
}

} // namespace dravelund
