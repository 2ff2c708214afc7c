/*
 * Takes a test through the game's own launch, menu and run. Launch waits for its scene, StartRun
 * hands the hero, skin and scenario to the start-up service before it loads the game scene, and
 * TakeOpeningOffer clears the pause at the start of a story.
 */
#include "support/game_test.h"

#include "app/launch.h"
#include "core/ecs/clock/time_tracker.h"
#include "engine/content/content.h"
#include "gameplay/actors/hero_data.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "playtest/guided_unlocks.h"
#include "playtest/publisher.h"
#include "scenario/run_scenario.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/storage_data.h"
#include "ui/run/levelup/level_up_screen_view_model.h"

namespace dravelund {

void GameTest::Launch(const std::string& scene) {
    playtest::GiveConsent();
    LaunchGame(scene);
    if (!NewPlayer) playtest::SkipGuidedUnlocks();
    RunUntil([&] { return Scenes::Find(scene) != nullptr; });
    RunFrames();
}

void GameTest::Relaunch() {
    Restart();
    Launch();
}

void GameTest::StartRun(const std::string& heroId, const std::string& scenario) {
    // Without services in the persistent scene nothing has been launched yet, so a test may call
    // StartRun directly.
    if (!Scenes::Persistent().Services()) Launch();
    HeroData& hero = *Content::Load<HeroData>(Format("heroes/{0}/hero", heroId));
    auto& startup = Resolve<IGameStartupService>();
    startup.SetHero(hero);
    startup.SetHeroSkin(*Resolve<IHeroSkinsService>().GetSelectedSkin(hero));
    if (!scenario.empty()) startup.SetRunScenario(Content::Load<RunScenario>(scenario));
    // A tracker left by an earlier run goes first, with frames in between, so that the new scene
    // does not start on old progress.
    if (GameProgressionTracker::Exists()) {
        GameProgressionTracker::DeleteTracker();
        RunFrames();
    }
    Scenes::Load("scenes/game");
    RunFrames();
}

void GameTest::TakeOpeningOffer() {
    auto& levelUp = Resolve<LevelUpScreenViewModel>();
    // Claiming has to wait until the screen offers it.
    RunUntil([&levelUp] { return levelUp.ShowClaimAll; });
    levelUp.ClaimAll({}, 0);
    RunUntil([] { return !TimeTracker::Instance()->IsPaused(); });
}

} // namespace dravelund
