/*
 * Opens the world list on the stored selection, passes an open world's scenario and heat to the
 * startup service, and leaves by entering another menu state.
 */
#include "ui/menu/descent/descent_screen_view_model.h"

#include "meta/descent/descent_game_mode_service.h"
#include "meta/descent/heat_service.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "ui/menu/descent/heat_screen_view_model.h"
#include "ui/menu/host/main_menu_states.h"

namespace dravelund {

void DescentScreenViewModel::Show() {
    // Set before the event, so that a handler already reads the current selection.
    SelectedWorldIdx = _descent.GetSelectedWorldIdx();
    OnShowRequestedEvent.Raise();
}

void DescentScreenViewModel::Close() const {
    _stateMachine.Enter<MainMenuState>();
}

void DescentScreenViewModel::OpenHeatScreen() const {
    _stateMachine.Enter<HeatScreenState>();
}

bool DescentScreenViewModel::TrySelectWorld(DescentWorldConfig& world) {
    if (!_descent.IsUnlocked(world)) return false;
    _descent.SelectWorld(world);
    _startup.SetRunScenario(world.RunScenario());
    // Heat is looked up by this world's own index.
    _startup.SetHeatConfiguration(_heat.GetHeatConfiguration(_descent.GetWorldIdx(world)));
    return true;
}

} // namespace dravelund
