/*
 * Plays each ending that the view model asks for as a routine that closes a shutter and then goes
 * its own way: to the main scene, the revive panel, the credits, the results or the next stage.
 * Deaths use _deathShutterEffect with the hero's death animation, wins use _winShutterEffect
 * without it. The revive panel answers through Select, which sets the _deathAnswered flag that the
 * suspended death routine waits for. The answer itself goes back through the view model.
 */
#include "ui/run/game_end/game_end_view_handler.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/container/container.h"
#include "gameplay/combat/run_events.h"
#include "kit/quads/quad_renderer.h"
#include "scenario/scenario_components.h"
#include "scenario/scenario_events.h"
#include "shell/scene_loading/scene_loader.h"
#include "ui/run/game_end/death_shutter_effect.h"
#include "ui/run/game_end/revive_panel.h"
#include "ui/run/game_end/ui_chest_mode_ending.h"
#include "ui/run/results/game_result_screen.h"

namespace dravelund {

void GameEndViewHandler::Describe(Fields& fields) {
    fields("mainSceneData", _mainSceneData).Required();
    fields("revivePanel", _revivePanel).Required();
    fields("deathShutterEffect", _deathShutterEffect).Required();
    fields("winShutterEffect", _winShutterEffect).Required();
    fields("chestModeEnding", _chestModeEnding).Required();
    fields("maxReviveTimes", _maxReviveTimes).AtLeast(0);
}

void GameEndViewHandler::Inject(Container& services) {
    services.Inject(_gameResultScreenViewModel);
}

void GameEndViewHandler::SetViewModel(GameEndViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
    viewModel.OnShowDeathEffectEvent.Subscribe(this, [this](Entity hero) { StartRoutine(ShowDeathEffect(hero)); });
    // The event passes the phrase by reference, but the routine takes it by value and so owns a
    // copy across its waits.
    viewModel.OnShowDeathEffectToCreditsEvent.Subscribe(
        this, [this](const LocalizationKey& phrase) { StartRoutine(ShowDeathEffectToCredits(phrase)); });
    viewModel.OnShowWinEffectEvent.Subscribe(this, [this] { StartRoutine(ShowWinEffect()); });
    viewModel.OnShowWinEffectAndLoadNextStageEvent.Subscribe(this,
                                                             [this] { StartRoutine(ShowWinEffectAndLoadNextStage()); });
}

void GameEndViewHandler::ShowGameResultsScreen() const {
    _gameResultScreenViewModel->Show();
    TimeTracker::Instance()->PauseGame();
}

Routine GameEndViewHandler::ShowDeathEffect(Entity hero) {
    ViewModel().InvokeDeathEvent();
    QuadRenderer::SetRendererEnabled(false);
    // Read before the wait, as the hero's entity may be gone once the shutter has closed. IsAlive
    // comes first so that a dead entity is not asked for its components.
    const bool tutorial = hero.IsAlive() && hero.Has<TutorialTag>();
    co_await _deathShutterEffect->ShowShutter(true);
    if (tutorial) {
        SceneLoader::GetInstance().LoadSceneAsync(*_mainSceneData);
        co_return;
    }

    _deathAnswered = false;
    // With the default of 1, the first death offers a revive and takes the count to 0; the second
    // offers none and takes it to -1, which RevivesLeft reports as 0.
    _revivePanel->ShowOptions(_maxReviveTimes > 0);
    --_maxReviveTimes;
    // Subscribing after ShowOptions is in time, since the panel waits at least 0.7 seconds before
    // it raises ExitEvent.
    _revivePanel->ExitEvent.Subscribe(&_panelHandlers, [this] { Select(&GameEndViewHandler::Exit); });
    _revivePanel->ReviveEvent.Subscribe(&_panelHandlers, [this] { Select(&GameEndViewHandler::Revive); });
    _revivePanel->TryAgainEvent.Subscribe(&_panelHandlers, [this] { Select(&GameEndViewHandler::TryAgain); });
    co_await WaitUntil([this] { return _deathAnswered; });
    _revivePanel->HideOptions();
    // Ends this death's subscriptions, or the next death would add a second set and one answer
    // would run twice.
    _panelHandlers.Reset();
    QuadRenderer::SetRendererEnabled(true);
}

void GameEndViewHandler::Select(void (GameEndViewHandler::*answer)()) {
    _deathAnswered = true;
    (this->*answer)();
}

// The iris opens in a routine of its own, so the revive is announced without waiting for it.
void GameEndViewHandler::Revive() {
    StartRoutine(_deathShutterEffect->HideShutter());
    ViewModel().InvokeReviveEvent();
}

void GameEndViewHandler::Exit() {
    ViewModel().InvokeGameOver();
}

void GameEndViewHandler::TryAgain() {
    ViewModel().InvokeTryAgain();
}

Routine GameEndViewHandler::ShowDeathEffectToCredits(LocalizationKey phrase) {
    ViewModel().InvokeDeathEvent();
    QuadRenderer::SetRendererEnabled(false);
    co_await _deathShutterEffect->ShowShutter(true);
    Instantiate(_chestModeEnding)->ShowEffect(phrase);
}

Routine GameEndViewHandler::ShowWinEffect() {
    co_await _winShutterEffect->ShowShutter(false);
    ShowGameResultsScreen();
}

Routine GameEndViewHandler::ShowWinEffectAndLoadNextStage() {
    co_await _winShutterEffect->ShowShutter(false);
    TimeTracker::Instance()->UnpauseGame();
    Globals<LoadNextStageEvent>::PublishDelayed(WorldProvider::ScenarioWorld());
}

} // namespace dravelund
