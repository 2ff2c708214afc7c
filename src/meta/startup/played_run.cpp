/*
 * Tells whether the run is a tutorial, trying the stage's scenario before the start-up's choice;
 * having neither also counts as yes.
 */
#include "meta/startup/played_run.h"

#include "core/ecs/world_provider.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"

namespace dravelund {

bool PlayedRun::IsTutorialOrNone() const {
    AssetRef<RunScenario> scenario = StageScenario(WorldProvider::Scenario());
    if (!scenario) scenario = _startup.RunScenario();
    return !scenario || scenario->GameMode() == GameModeEnum::Tutorial;
}

} // namespace dravelund
