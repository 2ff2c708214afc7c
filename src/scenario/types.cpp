#include "scenario/types.h"

#include "scenario/map_data.h"
#include "scenario/rules/scenario_rules.h"
#include "scenario/run_scenario.h"
#include "scenario/stage_data.h"
#include "scenario/stage_events/stage_event.h"
#include "scenario/waves/wave_parts.h"
#include "scenario/waves/waves_data.h"
#include "scenario/world_data.h"

namespace dravelund {

void RegisterScenarioTypes() {
    Types::Add<MapData, MapQuests, StageData>();
    Types::Add<RunScenario, ScenariosRegistry, DescentWorldConfig, WorldData>();
    Types::Add<ScenarioRules, BaseStageEvent, StageEventContainer>();
    Types::Add<WavesData, PeriodicWavePart, BurstWavePart, RandomPeriodicWavePart, RandomBurstWavePart>();
}

} // namespace dravelund
