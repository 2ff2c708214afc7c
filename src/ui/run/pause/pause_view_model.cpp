/*
 * Turns pause requests from the HUD, the pause screen and a loss of focus into clock changes, and
 * raises the events that open and close the screen. _isScreenOpen records that the pause came from
 * here.
 */
#include "ui/run/pause/pause_view_model.h"

#include "commerce/monetisation/sdk/common_events.h"
#include "core/ecs/clock/time_tracker.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "ui/run/hud/hud_view_model.h"

namespace dravelund {

PauseViewModel::PauseViewModel(HudViewModel& hud, IStorageService& storage, IGameStartupService& startup)
    : _storage(storage), _startup(startup) {
    hud.OnPauseRequestedEvent.Subscribe(this, &PauseViewModel::Pause);
}

void PauseViewModel::Pause() {
    const Ref<TimeTracker>& clock = TimeTracker::Instance();
    if (!clock) return;
    // Three cases: a running clock is paused, a clock paused with this screen open is resumed, and
    // one paused without it is left alone.
    if (!clock->IsPaused())
        PauseGame();
    else if (_isScreenOpen)
        UnpauseGame();
}

void PauseViewModel::PauseGame() {
    TimeTracker::Instance()->PauseGame();
    _isScreenOpen = true;
    OnShowScreenEvent.Raise();
}

void PauseViewModel::UnpauseGame() {
    TimeTracker::Instance()->UnpauseGame();
    _isScreenOpen = false;
    OnHideScreenEvent.Raise();
}

void PauseViewModel::ExitToMainMenu() const {
    // The number reported is one past the stored count, so 4 gives 5; the stored count is not
    // changed here.
    TollwickSDK::CommonEvents::NotifyLevelCompleted(_storage.User().Data().GameCompleted + 1,
                                                    _startup.RunScenario()->ScenarioId(), false);
}

} // namespace dravelund
