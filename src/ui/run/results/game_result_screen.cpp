/*
 * Leads the player through the end of a run in two pages. The view model gathers the statistics
 * and stage count, then raises an event that makes the view open the mind screen. When that screen
 * reports that it has closed, the view fills and opens the results page, and its exit button loads
 * the main scene. The view keeps no results of its own: both pages are fed from the view model.
 */
#include "ui/run/results/game_result_screen.h"

#include "core/ecs/world_provider.h"
#include "engine/scene/template.h"
#include "ledger/statistics/game_stats_collector.h"
#include "meta/hero/mind_service.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/run/effects/flash_image_transition.h"
#include "ui/run/results/gui_game_progress_screen.h"
#include "ui/run/results/mind_game_result_screen.h"

namespace dravelund {

void GameResultScreenViewModel::Show() {
    GameStats = GameStatsCollector::GameStats();
    // The scenario found in the world comes first, and the start-up service's is the fallback.
    // With neither, the stage count is 0.
    AssetRef<RunScenario> scenario = StageScenario(WorldProvider::Scenario());
    if (!scenario) scenario = GameStartupService.RunScenario();
    StagesCount = scenario ? scenario->StagesCount() : 0;
    // Raised last, because the view's handler leads to pages that read the fields set above.
    OnShowRequestedEvent.Raise();
}

std::vector<ThoughtPtr> GameResultScreenViewModel::FinishMindRun() {
    HeroData& hero = *GameStartupService.Hero();
    // The mind is checked before FinishRun, so a hero without one yields an empty list and the run
    // is not finished for it.
    if (!_mindService.MindExists(hero)) return {};
    return _mindService.FinishRun(hero);
}

void GuiGameResultsScreen::Describe(Fields& fields) {
    fields("popupPanel", _popupPanel).Required();
    fields("mainSceneData", _mainSceneData).Required();
    fields("mindGameResultScreen", _mindGameResultScreen).Required();
    fields("guiGameProgressScreen", _guiGameProgressScreen).Required();
    fields("flashImageTransition", _flashImageTransition).Required();
    fields("exitButton", _exitButton).Required();
}

void GuiGameResultsScreen::Awake() {
    _exitButton->OnClick.Subscribe(this, &GuiGameResultsScreen::HandleOnConfirmButtonClick);
    // The page starts shut without a closing animation and waits for OpenResultsScreen.
    _popupPanel->CloseInstantly();
    _mindGameResultScreen->ClosedEvent.Subscribe(this, &GuiGameResultsScreen::OpenResultsScreen);
}

void GuiGameResultsScreen::SetViewModel(GameResultScreenViewModel& viewModel) {
    // The base goes first, so that ViewModel() is ready before an event can call Show.
    BaseView::SetViewModel(viewModel);
    viewModel.OnShowRequestedEvent.Subscribe(this, &GuiGameResultsScreen::Show);
    viewModel.OnHideRequestedEvent.Subscribe(this, &GuiGameResultsScreen::Hide);
}

void GuiGameResultsScreen::Show() {
    if (ViewModel().GameStartupService.IsTryMode()) SceneLoader::GetInstance().LoadSceneAsync(*_mainSceneData);
    OpenMindScreen();
}

void GuiGameResultsScreen::Hide() const {
    _popupPanel->Close();
}

void GuiGameResultsScreen::OpenMindScreen() {
    _flashImageTransition->StartTransition();
    _mindGameResultScreen->Setup(ViewModel());
    _mindGameResultScreen->Open();
}

void GuiGameResultsScreen::OpenResultsScreen() {
    GameResultScreenViewModel& viewModel = ViewModel();
    // Filled while the panel may still be inactive; the progress screen then holds its count-up
    // until it is enabled.
    _guiGameProgressScreen->Setup(viewModel.GameStats, viewModel.StagesCount, viewModel.StorageService,
                                  viewModel.CurrencyChangeNotificationService, viewModel.GameStartupService,
                                  viewModel.InfinityGameService);
    _flashImageTransition->StartTransition();
    _popupPanel->Open();
    // Comes after Open, since the coins run as routines on objects inside the page.
    _guiGameProgressScreen->SetupAnimations();
}

void GuiGameResultsScreen::HandleOnConfirmButtonClick() const {
    SceneLoader::GetInstance().LoadSceneAsync(*_mainSceneData);
}

} // namespace dravelund
