/*
 * Edits a working copy of the selected world's heat, loaded when the screen is shown. The increase
 * and decrease calls check their limits, change the copy and raise an event for the views. Hiding
 * the screen or starting a run writes the copy to the heat service and to the startup service.
 * Reading levels before the first show throws.
 */
#include "ui/menu/descent/heat_screen_view_model.h"

#include "engine/base/log.h"
#include "meta/descent/descent_game_mode_service.h"
#include "meta/descent/heat_service.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "ui/menu/descent/descent_screen_view_model.h"
#include "ui/menu/host/main_menu_states.h"

#include <algorithm>

namespace dravelund {

void HeatScreenViewModel::Show() {
    // Loaded before the event, because the view builds its rows from this copy while handling it.
    _configuration = _heat.GetHeatConfiguration(SelectedWorldIdx());
    ShowEvent.Raise();
}

void HeatScreenViewModel::Hide() {
    ApplyHeatConfiguration();
    HideEvent.Raise();
}

void HeatScreenViewModel::ApplyHeatConfiguration() {
    // Hiding without an earlier show leaves nothing to save; that is logged and both services keep
    // what they had.
    if (!_configuration) {
        Log::Error("Heat configuration is missing");
        return;
    }
    _heat.SetHeatConfiguration(SelectedWorldIdx(), *_configuration);
    _startup.SetHeatConfiguration(*_configuration);
}

void HeatScreenViewModel::Play() {
    ApplyHeatConfiguration();
    _startup.SetRunScenario(_descent.GetSelectedWorld().RunScenario());
    _startup.SetHeatConfiguration(_heat.GetHeatConfiguration(SelectedWorldIdx()));
    // Entered last, so that scenario and heat are already set when the loading state begins.
    _stateMachine.Enter<LoadGameState>();
}

void HeatScreenViewModel::GoToDescentScreen() const {
    _stateMachine.Enter<DescentScreenState>();
}

std::string HeatScreenViewModel::GetWorldName() const {
    return _descent.GetSelectedWorld().WorldName().GetString();
}

int HeatScreenViewModel::GetConditionLevel(const HeatCondition& condition) const {
    const HeatConfiguration::Levels& levels = GetHeatConditions();
    // Conditions are matched by address, not by id, and one that is not in the list counts as
    // level 0.
    const auto found = std::ranges::find_if(levels, [&](const auto& entry) { return entry.first.Get() == &condition; });
    return found == levels.end() ? 0 : found->second;
}

bool HeatScreenViewModel::CanIncreaseCondition(const HeatCondition& condition) const {
    // Two limits apply: the condition's own highest level, and the reach for all conditions
    // together.
    return GetConditionLevel(condition) < condition.MaxLevel() && GetCurrentHeatLevel() < GetMaxHeatLevel();
}

int HeatScreenViewModel::GetMaxHeatLevel() const {
    // With 20 levels in all, a best of 4 allows 5 and a best of 20 still allows 20. With no levels
    // the result is 0.
    return std::max(0, std::min(GetTotalLevels(), GetHighScore() + 1));
}

void HeatScreenViewModel::DecreaseCondition(HeatCondition& condition) {
    // Only the level itself is a limit here; lowering does not depend on the reach.
    if (GetConditionLevel(condition) < 1) return;
    _configuration->DecreaseCondition(condition);
    ConfigurationChangedEvent.Raise();
}

void HeatScreenViewModel::IncreaseCondition(HeatCondition& condition) {
    if (!CanIncreaseCondition(condition)) return;
    _configuration->IncreaseCondition(condition);
    ConfigurationChangedEvent.Raise();
}

int HeatScreenViewModel::GetHighScore() const {
    return _heat.GetHeatHighScore(SelectedWorldIdx());
}

float HeatScreenViewModel::GetBetterThanValue() const {
    return _heat.GetBetterThanRating(SelectedWorldIdx());
}

const HeatConfiguration& HeatScreenViewModel::Edited() const {
    if (!_configuration) throw Error("The heat screen is read before it is shown");
    return *_configuration;
}

int HeatScreenViewModel::SelectedWorldIdx() const {
    return _descent.GetSelectedWorldIdx();
}

} // namespace dravelund
