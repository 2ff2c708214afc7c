/*
 * Implements the states that do more than ScreenState or need a special exit. The hub and the shop
 * pass entry and exit on to their view models, while LoadGameState records the new run in storage
 * and then starts the scene load.
 */
#include "ui/menu/host/main_menu_states.h"

#include "commerce/monetisation/sdk/common_events.h"
#include "engine/render/screen.h"
#include "gameplay/actors/hero_data.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/hero_records.h"
#include "ui/menu/host/main_menu_view_model.h"
#include "ui/menu/shop/shop_view_model.h"

namespace dravelund {

void MainMenuState::OnStateEnter() {
    _viewModel.Show();
}

void MainMenuState::OnStateExit() {
    _viewModel.ForceHide();
}

void ShopState::OnStateEnter() {
    _viewModel.Show();
}

void ShopState::OnStateExit() {
    _viewModel.Hide();
}

// Does not enter the state; it only passes the request to the view model.
void ShopState::ShowStockpile() const {
    _viewModel.ShowStockpile();
}

void LoadGameState::OnStateEnter() {
    // Runs before the load, so an error thrown while counting stops the scene change, and the
    // counters are saved before the game scene is requested.
    CountRun();
    SceneLoader& loader = SceneLoader::GetInstance();
    loader.GetView().SetArtMode();
    loader.LoadSceneAsync(_gameScene);
    Screen::AllowAutoRotationToLandscape(true);
    Screen::AllowAutoRotationToPortrait(true);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
}

void LoadGameState::CountRun() {
    const AssetRef<RunScenario> scenario = _startup.RunScenario();
    const AssetRef<HeroData> hero = _startup.Hero();
    // Checked before the tracker, the counters or the notification are touched, so a failed start
    // changes none of them.
    if (!scenario || !hero) throw Error("A run cannot start without a scenario and a hero");
    const std::string& heroId = hero->CharacterId();

    if (GameProgressionTracker::Exists()) GameProgressionTracker::DeleteTracker();

    IncreaseGamesPlayedCounter(heroId);
    // The level number comes from completed games, not started ones: with 4 completed it is 5, and
    // it stays 5 for later starts until GameCompleted changes.
    TollwickSDK::CommonEvents::NotifyLevelStart(_storage.User().Data().GameCompleted + 1, scenario->ScenarioId());
    if (scenario->GameMode() == GameModeEnum::Story) IncreaseGameModeAttemptsCounter(heroId);
    _storage.SaveAll();
}

void LoadGameState::IncreaseGamesPlayedCounter(const std::string& heroId) {
    HeroStorageData* heroData = _storage.HeroesProvider().GetHeroData(heroId);
    // Throws before either counter moves, so the hero's count and the user's count rise together.
    if (!heroData) throw Error("No saved record of hero {0}", heroId);
    heroData->GamesPlayed += 1;
    _storage.User().Data().GamesStarted += 1;
}

void LoadGameState::IncreaseGameModeAttemptsCounter(const std::string& heroId) {
    // Dereferences the record unchecked, relying on IncreaseGamesPlayedCounter having run first
    // and thrown if there was none.
    StoryModeData& story = _storage.HeroesProvider().GetHeroData(heroId)->StoryModeData;
    const AssetRef<RunScenario> storyScenario = _startup.TryGetHeroStoryScenario(heroId);
    // With 10 stages, an attempt counts at 9 completed but no longer at 10. A hero without a story
    // scenario has every attempt counted.
    if (!storyScenario || story.CompletedStageNumber < storyScenario->StagesCount()) story.AttemptsCount += 1;
}

} // namespace dravelund
