/*
 * Checks what a run starts with and what the menu restores afterwards: the chosen hero, its
 * scenario, the heat of the descent and the worlds. The tests change the choice through the
 * start-up service or the stored records, then relaunch the game or return to the menu, and
 * compare what is chosen with what was chosen before. A relaunch shows what was saved; a return to
 * the menu shows what is dropped when a run ends. Asset identity matters throughout, so many
 * checks compare addresses and not ids.
 */
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "engine/content/content.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "meta/descent/descent_game_mode_service.h"
#include "meta/descent/heat_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/descend_mode_storage_provider.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/user_data/data_saver.h"
#include "support/game_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RunSetup : public GameTest {
protected:
    // Launches in the constructor, so the services that the helpers resolve exist before a test
    // body starts.
    RunSetup() { Launch(); }

    static IGameStartupService& Startup() { return Resolve<IGameStartupService>(); }
    static HeroData& Blot() { return *Content::Load<HeroData>("heroes/blot/hero"); }
    static HeatCondition& Speed() { return *Content::Load<HeatCondition>("descent/heat/speed"); }

    void ReturnToMenu() {
        Scenes::Load("scenes/main_menu");
        // Gives the loaded menu two frames to start, as the tests read the hero and scenario
        // straight afterwards.
        RunFrames(2);
    }
};

TEST_F(RunSetup, TheStartUpHandsTheListOfHeroesToItsHolder) {
    EXPECT_EQ(GameStartupDataHandler::Instance().CharactersPool.Get(), &Resolve<CharactersPool>());
}

TEST_F(RunSetup, TheStartUpChoiceAndTheSkinsAreReachedWithoutTheServices) {
    EXPECT_EQ(GameStartupService::Instance().Get(), &Startup());
    EXPECT_EQ(HeroSkinsService::Instance().Get(), &Resolve<IHeroSkinsService>());
}

TEST_F(RunSetup, AHeroPlaysTheStoryAndThenTheDescentAtItsSavedHeat) {
    Resolve<IStorageService>().HeroesProvider().GetHeroData("blot")->IsUnlocked = true;
    Startup().SetHero(Blot());
    EXPECT_EQ(Startup().RunScenario()->ScenarioId(), "story_blot");

    HeatConfiguration heat = Resolve<IHeatService>().GetHeatConfiguration(0);
    // The heat starts at level 0, so this decrease must report the first of the two expected
    // errors.
    heat.DecreaseCondition(Speed());
    // Runs one step more than the condition has levels: with a maximum of 4 it increases five
    // times, and the fifth reports the second error and leaves the level at 4.
    for (int level = 0; level <= Speed().MaxLevel(); ++level)
        heat.IncreaseCondition(Speed());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Min level of 0"), HasSubstr("Max level of")));
    Resolve<IHeatService>().SetHeatConfiguration(0, heat);
    // A story with all its stages completed makes the start-up choose the descent for this hero
    // from the next launch on.
    Resolve<IStorageService>().HeroesProvider().GetHeroData("blot")->StoryModeData.CompletedStageNumber =
        Startup().RunScenario()->StagesCount();

    Relaunch();
    EXPECT_EQ(Startup().Hero().Get(), &Blot());
    EXPECT_EQ(Startup().RunScenario()->GameMode(), GameModeEnum::Descent);
    EXPECT_EQ(Startup().HeatConfiguration()->HeatLevel(), Speed().MaxLevel());
    // Each level of this condition adds 15 to the gold change, so a maximum of 4 would give 60.
    EXPECT_EQ(Startup().HeatConfiguration()->GetGoldChange(), 15 * Speed().MaxLevel());
}

TEST_F(RunSetup, AHerosStoryIsFoundByItsOwnAssetNotByAnotherOfTheSameId) {
    // The twin takes over all of the hero's data, its id included, but is an asset of its own.
    WriteContent("test/twin", "{like: heroes/blot/hero}");
    HeroData& twin = *Content::Load<HeroData>("test/twin");
    ASSERT_EQ(twin.CharacterId(), Blot().CharacterId());
    EXPECT_EQ(Startup().TryGetHeroStoryScenario(Blot())->ScenarioId(), "story_blot");
    // A search by hero compares the asset, so the twin has no story; a search by id cannot tell
    // the two apart.
    EXPECT_EQ(Startup().TryGetHeroStoryScenario(twin), nullptr);
    EXPECT_EQ(Startup().TryGetHeroStoryScenario("blot")->ScenarioId(), "story_blot") << "the first entry of that id";
}

TEST_F(RunSetup, WinningAWorldOpensTheNextAndKeepsTheBestHeat) {
    // A second world made like the first, so that the service below has exactly two, whatever the
    // game's own list holds.
    WriteContent("test/next", "{like: descent/worlds/first}");
    const DescentGameModeService::DescentGameModeServiceConfiguration worlds{
        {Content::Load<DescentWorldConfig>("descent/worlds/first"), Content::Load<DescentWorldConfig>("test/next")}};
    auto& heats = Resolve<IHeatService>();
    // A service of the test's own over the game's real storage and heat service, so that what it
    // records can be read back through heats.
    DescentGameModeService descent(worlds, Resolve<IStorageService>(), heats);
    // The tuple holds references, so first and next are the configured worlds themselves and the
    // address check below is valid.
    const auto& [first, next] = std::tie(*worlds.Worlds()[0], *worlds.Worlds()[1]);
    const HeatConfiguration cold = heats.GetHeatConfiguration(0);
    HeatConfiguration warm = cold;
    warm.IncreaseCondition(Speed());
    heats.SetHeatConfiguration(0, warm);
    EXPECT_FALSE(descent.IsUnlocked(next));
    // The stored heat is 1 and the best is still 0, so a win now would set a new record.
    EXPECT_TRUE(descent.IsHighScoreWorld());

    descent.HandleDescentWorldCompletion(first, warm);
    descent.HandleDescentWorldCompletion(next, cold);
    // Winning the first world again at heat 0 must neither lower the best heat from 1 nor move the
    // latest unlocked world back.
    descent.HandleDescentWorldCompletion(first, cold);
    EXPECT_EQ(&descent.GetLatestUnlockedWorld(), &next);
    EXPECT_EQ(heats.GetHeatHighScore(0), 1);
    // The stored heat of 1 now only equals the best, which is no longer a record in the making.
    EXPECT_FALSE(descent.IsHighScoreWorld());
}

TEST_F(RunSetup, TheMenuForgetsABorrowedHeroAndAnEndlessRun) {
    const auto hero = Startup().Hero();
    const auto story = Startup().RunScenario();

    Startup().SetTryScenario(*Startup().TryGetHeroStoryScenario("blot"), Blot(), *Startup().HeroSkin(), {});
    // The borrowed hero is played without being written as the selected one, which is what lets
    // the menu find the player's own again.
    EXPECT_EQ(Resolve<IStorageService>().HeroesProvider().SelectedHeroId(), hero->CharacterId());
    ReturnToMenu();
    EXPECT_EQ(Startup().Hero(), hero);

    Startup().SetRunScenario(Startup().GetInfinityScenario());
    ReturnToMenu();
    EXPECT_EQ(Startup().RunScenario(), story);
}

// The tutorial plays a hero of its own; a player who leaves it early finds the roster's hero in the menu.
TEST_F(RunSetup, TheMenuTakesBackTheHeroOfARunLeftEarly) {
    const auto hero = Startup().Hero();
    StartRun();
    // Changes the hero while the run is on, so the menu has to undo a choice made after the run
    // began.
    Startup().SetHero(*Content::Load<HeroData>("scenarios/tutorial/hero"));
    ReturnToMenu();
    RunSeconds(1);
    EXPECT_EQ(Startup().Hero(), hero);
}

TEST_F(RunSetup, TheWorldsEndWithTheirSceneAndTheNextRunHasNewOnes) {
    StartRun();
    RunSeconds(1);
    // Leaves the run paused on purpose: a time tracker that outlived its scene would carry the
    // pause into the next run.
    TimeTracker::Instance()->PauseGame();
    ReturnToMenu();
    EXPECT_FALSE(WorldProvider::Exists());

    StartRun();
    EXPECT_FALSE(TimeTracker::Instance()->IsPaused());
}

} // namespace
} // namespace dravelund
