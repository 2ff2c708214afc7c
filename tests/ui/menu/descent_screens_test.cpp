#include "engine/content/content.h"
#include "meta/descent/descent_game_mode_service.h"
#include "meta/descent/heat_service.h"
#include "meta/infinity/infinity_game_service.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/descend_mode_storage_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "support/ads_stand_in.h"
#include "support/game_test.h"
#include "ui/menu/descent/descent_screen_view_model.h"
#include "ui/menu/descent/heat_screen_view_model.h"
#include "ui/menu/events/game_events_view_model.h"
#include "ui/menu/host/main_menu_states.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DescentScreens : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static IGameStartupService& Startup() { return Resolve<IGameStartupService>(); }
    static IHeatService& Heat() { return Resolve<IHeatService>(); }
    static HeatCondition& Condition(const std::string& id) {
        return *Content::Load<HeatCondition>("descent/heat/" + id);
    }
};

TEST_F(DescentScreens, ChoosingAWorldBringsItsOwnSavedHeatToTheNextRun) {
    // The second world differs from the first in its scenario's id, which is how the test tells
    // whose run was prepared.
    WriteContent("test/scenario", "{like: scenarios/registry/descent1, scenarioId: test_world}");
    WriteContent("test/next", "{like: descent/worlds/first, runScenario: test/scenario}");
    // The descent service and the screen are built here over these two worlds, while heat, storage
    // and startup are the app's own, so the outcome can be read there.
    const DescentGameModeService::DescentGameModeServiceConfiguration worlds{
        {Content::Load<DescentWorldConfig>("descent/worlds/first"), Content::Load<DescentWorldConfig>("test/next")}};
    IStorageService& storage = Resolve<IStorageService>();
    DescentGameModeService descent(worlds, storage, Heat());
    DescentScreenViewModel screen(storage, descent, Heat(), Startup(), Resolve<MainMenuStateMachine>());
    DescentWorldConfig &first = *worlds.Worlds()[0], &next = *worlds.Worlds()[1];

    // One level each of speed and health makes heat 2, saved under world index 1 while the first
    // world stays at 0.
    HeatConfiguration hot = Heat().GetHeatConfiguration(1);
    hot.IncreaseCondition(Condition("speed"));
    hot.IncreaseCondition(Condition("health"));
    Heat().SetHeatConfiguration(1, hot);
    ASSERT_TRUE(screen.TrySelectWorld(first));
    const AssetRef<RunScenario> firstScenario = Startup().RunScenario();

    EXPECT_FALSE(screen.TrySelectWorld(next)) << "the second world is still locked";
    EXPECT_EQ(descent.GetSelectedWorldIdx(), 0);
    EXPECT_EQ(Startup().RunScenario(), firstScenario);
    EXPECT_EQ(Startup().HeatConfiguration()->HeatLevel(), 0);

    // Raising the unlocked index to 1 opens the second world, and the call refused above now
    // succeeds.
    storage.DescendModeStorageProvider().SetUnlockedWorldIdx(1);
    ASSERT_TRUE(screen.TrySelectWorld(next));
    EXPECT_EQ(descent.GetSelectedWorldIdx(), 1);
    EXPECT_EQ(Startup().RunScenario()->ScenarioId(), "test_world");
    EXPECT_EQ(Startup().HeatConfiguration()->HeatLevel(), 2) << "not the first world's heat";

    ASSERT_TRUE(screen.TrySelectWorld(first));
    EXPECT_EQ(Startup().HeatConfiguration()->HeatLevel(), 0);
}

TEST_F(DescentScreens, HeatRisesOneAboveTheBestAndLeavingKeepsIt) {
    HeatScreenViewModel& screen = Resolve<HeatScreenViewModel>();
    // Hiding before the first show finds no configuration to save, and that is reported as one
    // error without throwing.
    screen.Hide();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Heat configuration is missing")));

    screen.Show();
    HeatCondition &speed = Condition("speed"), &health = Condition("health");
    ASSERT_EQ(screen.GetHighScore(), 0);
    // The limit is the high score plus one: 0 gives 1 here, and 3 gives 4 further down.
    EXPECT_EQ(screen.GetMaxHeatLevel(), 1);
    EXPECT_FALSE(screen.CanDecreaseCondition(speed));
    EXPECT_FALSE(screen.ShouldGiveRandomBook());

    int changes = 0;
    Owner counter;
    screen.ConfigurationChangedEvent.Subscribe(&counter, [&] { ++changes; });
    screen.IncreaseCondition(speed);
    // Speed has used up the single level allowed, so this raise is refused and the event stays
    // silent.
    screen.IncreaseCondition(health);
    EXPECT_EQ(changes, 1) << "a refused raise is no change";
    EXPECT_EQ(screen.GetCurrentHeatLevel(), 1);
    EXPECT_FALSE(screen.CanIncreaseCondition(speed));
    EXPECT_FALSE(screen.CanIncreaseCondition(health));
    EXPECT_TRUE(screen.ShouldGiveRandomBook());
    EXPECT_EQ(screen.GetGoldChange(), 15);

    screen.Hide();
    EXPECT_EQ(Heat().GetHeatConfiguration(0).HeatLevel(), 1);
    EXPECT_EQ(Startup().HeatConfiguration()->HeatLevel(), 1);

    Heat().TrySetHeatHighScore(0, 3);
    screen.Show();
    EXPECT_EQ(screen.GetConditionLevel(speed), 1) << "the saved heat comes back";
    EXPECT_EQ(screen.GetMaxHeatLevel(), 4);
    screen.DecreaseCondition(speed);
    // The call before took speed from 1 to 0 and was the second change; this one finds 0 and does
    // nothing.
    screen.DecreaseCondition(speed);
    EXPECT_EQ(changes, 2) << "a level below 0 is no change";
    EXPECT_TRUE(screen.CanIncreaseCondition(health));
}

class EndlessEvent : public DescentScreens {
protected:
    // The base launches first, since the view model is built from services resolved out of the
    // running app.
    void SetUp() override {
        DescentScreens::SetUp();
        _events.emplace(Resolve<IInfinityGameService>(), Startup(), _ads, Resolve<MainMenuStateMachine>(),
                        Resolve<IStorageService>());
        _events->Initialize();
    }

    static void SetEnergy(int amount) {
        Resolve<IStorageService>().InfinityGameEventStorageDataProvider().SetEnergyAmount(amount);
    }
    static int Energy() { return Resolve<IInfinityGameService>().EnergyAmount(); }
    bool StartedEndlessRun() const { return Startup().RunScenario() == Startup().GetInfinityScenario(); }
    InfinityGameEventViewModel& Panel() { return _events->InfinityGameEvent; }

    AdsStandIn _ads;
    std::optional<GameEventsViewModel> _events;
};

// One way of paying for an endless run: what the player has and what the ads do, then whether a
// run starts, the energy left and the number of ads asked for.
struct PlayCase {
    std::string Name;
    int Energy;
    bool AdsRemoved, AdReady, AdDisplays;
    bool Starts;
    int EnergyAfter, Ads;
};

class EndlessPlay : public EndlessEvent, public testing::WithParamInterface<PlayCase> {};

TEST_P(EndlessPlay, PaysWithEnergyOrAnAdOrNothing) {
    const PlayCase& c = GetParam();
    SetEnergy(c.Energy);
    Resolve<IStorageService>().User().Data().IapStorageData.DidBuyDisableAds = c.AdsRemoved;
    _ads.Ready.SetValue(c.AdReady);
    _ads.Displays = c.AdDisplays;
    Panel().PlayInfinityGame();
    EXPECT_EQ(StartedEndlessRun(), c.Starts);
    EXPECT_EQ(Energy(), c.EnergyAfter);
    // The expected list is the placement's name repeated Ads times, so 0 means that no ad was
    // asked for and 1 that exactly this one was.
    EXPECT_EQ(_ads.Placements, std::vector<std::string>(c.Ads, "PlayInfinityHell"));
}

// Removed ads win over energy, so 2 stays 2, and energy wins over an ad that is ready. With
// neither, a ready ad is the price, and one that fails is asked for once but starts nothing. With
// none ready the run is free.
INSTANTIATE_TEST_SUITE_P(EndlessEvent, EndlessPlay,
                         testing::Values(PlayCase{"OneEnergyPays", 1, false, true, true, true, 0, 0},
                                         PlayCase{"AdsRemovedCostNothing", 2, true, true, true, true, 2, 0},
                                         PlayCase{"NoEnergyTakesAnAd", 0, false, true, true, true, 0, 1},
                                         PlayCase{"AFailedAdStaysOnTheScreen", 0, false, true, false, false, 0, 1},
                                         PlayCase{"NoAdReadyIsFree", 0, false, false, true, true, 0, 0}),
                         [](const auto& info) { return info.param.Name; });

TEST_F(EndlessEvent, ARefillReachesThePanelUntilItIsDisposed) {
    int refills = 0;
    Panel().OnAddedEnergyAmountEvent.Subscribe(&Panel(), [&] { ++refills; });
    // The service's event is raised once on either side of Dispose, and just the first may come
    // through.
    Resolve<IInfinityGameService>().OnAddedEnergyAmount.Raise();
    _events->Dispose();
    Resolve<IInfinityGameService>().OnAddedEnergyAmount.Raise();
    EXPECT_EQ(refills, 1);
}

} // namespace
} // namespace dravelund
