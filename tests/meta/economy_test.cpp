/*
 * Tests the services around the stages: daily rewards, the stockpile, energy, upgrades, the
 * roulette, achievements and diseases. Most tests launch the game, use a service, move the test
 * calendar and launch again, so that what they check has passed through the save. Services are
 * built anew at each launch, which is why tests that restart fetch them through small lambdas and
 * keep no references across it. Other tests write small tables as content and load them, or
 * validate them and compare the reported problems.
 */
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "engine/content/content.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/diseases/base_disease.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "ledger/achievements/achievement_data.h"
#include "meta/daily/daily_reward_service.h"
#include "meta/daily/daily_rewards_config.h"
#include "meta/daily/daily_shop_reward_service.h"
#include "meta/diseases/decease_service.h"
#include "meta/infinity/infinity_game_service.h"
#include "meta/rewards/reward_service.h"
#include "meta/roulette/roulette_service.h"
#include "meta/soul/upgrade_tables.h"
#include "meta/stockpile/reward_stockpile_configuration.h"
#include "meta/stockpile/reward_stockpile_service.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/app_test.h"
#include "support/game_test.h"
#include "ui/menu/compensation/upgrade_compensation_service.h"
#include "ui/menu/stats/stats_view.h"

namespace dravelund {
namespace {

using testing::ElementsAre;

class Economy : public GameTest {
protected:
    Economy() { Launch(); }

    static WalletProvider& Purse() { return StorageService::Instance().Wallet(); }
    static int Gold() { return Purse().Gold().Value(); }

    void ComeBackAfter(double hours) {
        // The calendar moves while the game is closed, so the new launch sees the hours as time
        // away. Moving it before the restart would let the running services see the jump. Negative
        // hours set the clock back.
        Restart();
        TestClock->MoveCalendar(TimeSpan::FromHours(hours));
        Launch();
    }
};

TEST_F(Economy, TheCalendarPaysOnceADayWrapsAndForgetsAMissedStreak) {
    // The return type is spelled out so that the lambda gives the service itself and not a copy.
    const auto daily = []() -> auto& { return Resolve<IDailyRewardService>(); };
    int expected = 0;
    // Eight days over a calendar of seven rewards: the last day takes index 7 % 7, which is 0, so
    // the first reward is paid again.
    for (int day = 0; day < 8; ++day) {
        // Claiming with true pays double, which the test does on day 2 alone.
        expected += daily().GetAllRewards()[day % 7]->Gold() * (day == 2 ? 2 : 1);
        daily().ClaimReward(day == 2);
        // The second claim of the day must leave an error and no gold, so it adds nothing to the
        // expected sum.
        daily().ClaimReward(false);
        EXPECT_THAT(TakeErrors(), ElementsAre("Cannot claim daily reward twice"));
        // The gaps lie close to both ends of the window that keeps a streak, just over one day and
        // just under two.
        ComeBackAfter(day % 2 ? 24.1 : 47.9);
    }
    EXPECT_EQ(Gold(), expected);
    EXPECT_EQ(daily().GetLastClaimedRewardIdx(), 0);
    // The last round already waited 24.1 hours after its claim, so this makes 49.1, more than two
    // days.
    ComeBackAfter(25);
    // An index of -1 means that no reward of the current calendar has been claimed.
    EXPECT_EQ(daily().GetLastClaimedRewardIdx(), -1);
}

// The menu hands its reward tables to the services that use them, and to nothing else.
TEST_F(Economy, TheRewardTablesOfTheMenuReachOnlyTheirServices) {
    EXPECT_NO_THROW(Resolve<IDailyRewardService>());
    EXPECT_NO_THROW(Resolve<IDailyShopRewardService>());
    EXPECT_NO_THROW(Resolve<IRouletteService>());
    EXPECT_NO_THROW(Resolve<IUpgradeCompensationService>());
    // The services above are built from these tables, yet asking for a table itself must fail.
    EXPECT_THROW(Resolve<DailyRewardsConfig>(), Error);
    EXPECT_THROW(Resolve<RouletteConfiguration>(), Error);
    EXPECT_THROW(Resolve<UpgradeCompensationData>(), Error);
}

TEST_F(Economy, AMissedDayReopensTheCalendarAtTheMomentOfEntry) {
    Resolve<IDailyRewardService>().ClaimReward(false);
    TestClock->MoveCalendar(TimeSpan::FromHours(49));
    // The service is built by hand, so that its entry falls at this very moment, 49 hours after
    // the claim. The clock stands still between here and the check, which lets the unlock time
    // equal the current time exactly.
    const DailyRewardService entry(*Content::Load<DailyRewardsConfig>("rewards/daily"), StorageService::Instance(),
                                   Resolve<IRewardService>(), Resolve<IAnalyticsService>());
    EXPECT_EQ(entry.GetNextRewardUnlockTime(), DateTime::UtcNow());
    EXPECT_FALSE(entry.CanClaimCurrentReward()) << "claimable only once the clock has moved on";
    EXPECT_EQ(entry.GetLastClaimedRewardIdx(), -1);
}

TEST_F(Economy, TheShopStripGoesInOrderAndReopensADayAfterItsFirst) {
    const auto strip = []() -> auto& { return Resolve<IDailyShopRewardService>(); };
    // Reward 1 is refused while reward 0 has not been claimed.
    strip().ClaimAdReward(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Reward 1 unavailable."));
    strip().ClaimAdReward(0);
    ComeBackAfter(20);
    // The comma makes the availability check run before each reading of its result. The loop
    // claims the remaining rewards in order and ends when the strip has none left to give.
    for (int idx = 1; strip().CheckAvailability(), strip().IsAvailable.Value(); ++idx)
        strip().ClaimAdReward(idx);
    // It is now 25 hours since the first reward but only 5 since the others, so reward 0 being
    // open again shows that the day is counted from the first.
    ComeBackAfter(5);
    strip().CheckAvailability();
    EXPECT_EQ(strip().GetStatus(0), DailyAdRewardStatusEnum::Available);
}

TEST_F(Economy, TheStockpileFillsWhileClosedAndGainsOnceForTheBackground) {
    const auto pile = []() -> auto& { return Resolve<IRewardStockpileService>(); };
    // A gain takes 300 seconds, so 1000 seconds give three gains and leave 100 over. The next one
    // is then due in 200 seconds.
    ComeBackAfter(1000 / 3600.0);
    EXPECT_EQ(pile().StockpiledAmount(), 3 * pile().Gain());
    EXPECT_NEAR((pile().GetTimeOfNextGain() - DateTime::UtcNow()).TotalSeconds(), 200, 5);

    Application::SetFocus(false);
    TestClock->MoveCalendar(TimeSpan::FromHours(1));
    Application::SetFocus(true);
    RunFrames(3);
    // An hour would hold twelve intervals, yet time in the background gives a single gain, and the
    // wait then starts over at a full 300 seconds.
    EXPECT_EQ(pile().StockpiledAmount(), 4 * pile().Gain());
    EXPECT_NEAR((pile().GetTimeOfNextGain() - DateTime::UtcNow()).TotalSeconds(), 300, 5);

    ComeBackAfter(1000);
    EXPECT_TRUE(pile().IsFull());
    // Collecting with true pays double, hence twice the capacity in gold at the end.
    pile().CollectRewards(true);
    EXPECT_FALSE(pile().IsFull());
    // The pile is empty by now, so this call must leave an error and pay nothing.
    pile().CollectRewards(true);
    EXPECT_THAT(TakeErrors(), ElementsAre("Stockpile is empty"));
    // Setting the clock back must neither fill the pile nor take anything from it or the purse.
    ComeBackAfter(-50);
    EXPECT_EQ(std::pair(Gold(), pile().StockpiledAmount()), std::pair(2 * pile().Capacity(), 0));
}

TEST_F(Economy, AMenuEntryWithinAnIntervalGainsNothingButStillSaves) {
    // The launch may still have saves of its own to make. They should be done before the save
    // number is read.
    RunFrames(30);
    IStorageService& storage = StorageService::Instance();
    const int saves = storage.GetSaveId(), piled = Resolve<IRewardStockpileService>().StockpiledAmount();
    // 100 seconds is less than the 300 of one gain.
    TestClock->MoveCalendar(TimeSpan::FromSeconds(100));
    // A second runner on the same storage plays the part of entering the menu again without a
    // relaunch.
    RewardStockpileRunner entry(Resolve<RewardStockpileConfiguration>(), storage);
    entry.Initialize();
    RunFrames(30);
    EXPECT_EQ(entry.StockpiledAmount(), piled);
    EXPECT_GT(storage.GetSaveId(), saves);
}

TEST_F(Economy, ADisposedStockpileNoLongerHearsTheApplicationsFocus) {
    RewardStockpileRunner entry(Resolve<RewardStockpileConfiguration>(), StorageService::Instance());
    entry.Initialize();
    int changes = 0;
    Owner listener;
    entry.ChangedEvent.Subscribe(&listener, [&changes] { ++changes; });
    Application::SetFocus(false);
    // Losing the focus raises one change, which proves that the listener is connected before the
    // runner is disposed.
    EXPECT_EQ(changes, 1);
    entry.Dispose();
    // Coming back into focus would raise another change if the disposed runner still listened.
    Application::SetFocus(true);
    RunFrames(3);
    EXPECT_EQ(changes, 1);
}

TEST_F(Economy, EnergyComesBackOneAtATimeUpToItsCap) {
    const auto endless = []() -> auto& { return Resolve<IInfinityGameService>(); };
    int runs = 0;
    // Runs are bought until one is refused, so the count is the energy at the start, which is the
    // cap of 3.
    while (endless().TryPurchaseGame())
        ++runs;
    EXPECT_EQ(runs, 3);
    // Four and a half hours bring back one energy and not yet a second.
    ComeBackAfter(4.5);
    EXPECT_EQ(endless().EnergyAmount(), 1);
    // This time the game stays open, and one frame must be enough to catch up. The long wait shows
    // that the energy stops at the cap.
    TestClock->MoveCalendar(TimeSpan::FromHours(100));
    RunFrames();
    EXPECT_EQ(endless().EnergyAmount(), 3);
}

TEST_F(Economy, TheDropTableNeverGivesAMaxedStatWhileAnotherCanRise) {
    const auto& drops = Resolve<UpgradeDropData>();
    StatUpgradeData& scripted = drops.GetUpgradeData(0);
    // The stat that index 0 would give is raised to its top first, so asking for index 0 again has
    // to fall through to another one.
    scripted.SetCurrentLevel(scripted.MaxLevel());
    // The loop ends only once no stat can rise, so a table that kept handing out full stats would
    // show itself here.
    for (int bought = 0; drops.HasUpgrade(); ++bought) {
        StatUpgradeData& stat = drops.GetUpgradeData(bought);
        stat.SetCurrentLevel(stat.GetCurrentLevel() + 1);
    }
    // Asking when nothing is left must still return a stat and must leave the levels as they are.
    drops.GetUpgradeData(500);
    EXPECT_FALSE(drops.HasUpgrade()) << "asking lowered a level";

    auto& roulette = Resolve<IRouletteService>();
    for (int spin = 0; spin < 60; ++spin) {
        Purse().Take(CurrencyEnum::Key, Purse().Keys().Value());
        // With an empty purse no spin may be had from the second one on. The check is cut short at
        // the first spin, so that the call does not use that spin up.
        EXPECT_TRUE(spin == 0 || !roulette.TrySpendKeys());
        // The requirement is read anew for each spin, and exactly that many keys are added.
        Purse().Add(CurrencyEnum::Key, roulette.KeysRequirement.Value());
        const auto reward = roulette.TrySpendKeys();
        // Every stat is at its top by now, so each spin has to give something other than an
        // upgrade.
        EXPECT_TRUE(reward && !reward.As<UpgradeRouletteReward>());
    }
    Relaunch();
    EXPECT_EQ(Resolve<IRouletteService>().KeysRequirement.Value(), 15);
}

TEST_F(Economy, TheUpgradeCostFollowsTheThresholdAtOrBelowTheSoulLevel) {
    WriteContent("test/costs", R"(
type: StatUpgradeCostData
costs:
  - {startLevel: 5, costConfiguration: {defaultCost: 100, additionalCostPerUpgradeLevel: 10}}
  - {startLevel: 15, costConfiguration: {defaultCost: 300, additionalCostPerUpgradeLevel: 25}}
)");
    StatUpgradeCostData& costs = *Content::Load<StatUpgradeCostData>("test/costs");
    // Below the first threshold the price is 1000. From level 5 it is 100 plus 10 a level, so 14
    // costs 100 + 9 * 10 = 190; from 15 it starts over at 300, so 17 costs 300 + 2 * 25 = 350.
    for (const auto& [bought, price] : {std::pair{0, 1000}, {4, 1000}, {5, 100}, {14, 190}, {15, 300}, {17, 350}})
        EXPECT_EQ(costs.GetUpgradeCost(bought), price) << bought;
    costs.UpdatePreview();
    // The second call must replace the lines of the first. If it added to them there would be 400
    // and not 200.
    costs.UpdatePreview();
    ASSERT_EQ(costs.Preview().size(), 200u);
    EXPECT_EQ(costs.Preview()[14], "14: 190");
    // Level 199 is 184 levels above the threshold of 15: 300 + 184 * 25 = 4900.
    EXPECT_EQ(costs.Preview().back(), "199: 4900");
}

TEST_F(Economy, TheRouletteRefusesARewardWithoutAnIdOrListedTwice) {
    WriteContent("test/wheel", R"(
blank: {type: EmptyRouletteReward, id: ""}
twice: {type: CurrencyRouletteReward, id: twice, amount: 5}
wheel:
  type: RouletteConfiguration
  emptyRouletteReward: blank
  scriptedRewards: [{items: [{item: twice, chance: 1}]}]
  items: [{item: twice, chance: 1}, {item: blank, chance: 1}, {item: twice, chance: 2}]
)");
    std::vector<std::string> problems = Content::Validate();
    // Validation covers the whole content, so problems from elsewhere are dropped before the
    // comparison.
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("test/wheel"); });
    EXPECT_THAT(problems, testing::UnorderedElementsAre(
                              "test/wheel.yaml:2: blank: a reward needs an id, which the save counts its wins by",
                              "test/wheel.yaml:4: wheel: a reward's id is among the items twice"));
}

TEST_F(Economy, ARewardsChanceBeforeTheFirstRewardIsKeptAsAuthoredAndDefaultsToNone) {
    WriteContent("test/spare", R"(
blank: {type: EmptyRouletteReward, id: blank}
coins: {type: CurrencyRouletteReward, id: coins, amount: 5}
wheel:
  type: RouletteConfiguration
  emptyRouletteReward: blank
  items: [{item: coins, chance: 1, chanceBeforeFirstReward: 0.25}, {item: blank, chance: 1}]
)");
    const auto& items = Content::Load<RouletteConfiguration>("test/spare/wheel")->Items();
    EXPECT_FLOAT_EQ(items.at(0).ChanceBeforeFirstReward(), 0.25f);
    // The second item leaves the chance out and reads as zero.
    EXPECT_FLOAT_EQ(items.at(1).ChanceBeforeFirstReward(), 0);
}

TEST_F(Economy, AnAchievementsPartIsPaidOnceEvenAboveAnUnclaimedOne) {
    const auto kills = [] { return Content::Load<KillAnyEnemyAchievementData>("achievements/general/kills"); };
    const auto records = [] { return AchievementRecordsOf(StorageService::Instance()); };
    while (kills()->Progress(records()) < 2500)
        kills()->AddProgress(records());
    // The part at 2500 is marked as paid by hand while the lower one is still open, which leaves
    // exactly one reward to collect.
    kills()->SetRewardReceived(records(), 2500);
    EXPECT_EQ(kills()->GetAllAvailableRewards(records()).size(), 1u);
    kills()->ReceiveAllAvailableRewards(records());
    StorageService::Instance().SaveAll(); // as the menu that pays it does
    Relaunch();
    // Collecting again after the relaunch must pay nothing, so the gold stays at what the one open
    // part gave.
    kills()->ReceiveAllAvailableRewards(records());
    EXPECT_EQ(Gold(), 150);
    EXPECT_FALSE(kills()->HasReward(records()) || kills()->IsComplete(records()));

    // A bestiary that lists one kind fewer than the save, as one whose content has changed since it was saved.
    const auto& listed = Content::Load<KillAllEnemiesAchievementData>("achievements/general/bestiary")->TargetEnemies();
    std::string shorter;
    // Comparing i + 1 with the size leaves out the last enemy and also holds for an empty list,
    // where size minus one would wrap around.
    for (std::size_t i = 0; i + 1 < listed.size(); ++i)
        shorter += (i ? ", " : "") + listed[i]->Address();
    WriteContent("test/shrunk", "bestiary: {like: achievements/general/bestiary, targetEnemies: [" + shorter + "]}");
    auto& bestiary = *Content::Load<KillAllEnemiesAchievementData>("test/shrunk/bestiary");
    for (const auto& enemy : bestiary.TargetEnemies())
        bestiary.AddProgress(records(), enemy->CharacterId());
    bestiary.ReceiveAllAvailableRewards(records());
    // The second call finds the reward already received, so the keys are paid once.
    bestiary.ReceiveAllAvailableRewards(records());
    EXPECT_TRUE(bestiary.IsComplete(records()));
    EXPECT_EQ(Purse().Keys().Value(), 20);
}

TEST_F(Economy, DiseasesAreDealtByScriptAndThenFromThoseTheHeroLacks) {
    const auto deal = [] {
        return Resolve<IDeceaseService>().ForceGetDeceases(*Content::Load<HeroData>("heroes/orphan/hero"));
    };
    std::vector<std::string> caught;
    // The limit of 20 stops the test if diseases were dealt without end; normally the deal comes
    // back empty once the hero has them all.
    for (auto cards = deal(); !cards.empty() && caught.size() < 20; cards = deal()) {
        // The third card is picked each time, and at() fails loudly if fewer than three are dealt.
        caught.push_back(cards.at(2)->DiseaseId());
        Resolve<IDeceaseService>().AddSelectedGameDisease(*Content::Load<HeroData>("heroes/orphan/hero"), *cards[2]);
        // The relaunch after the first pick makes the second scripted deal depend on what was
        // saved.
        if (caught.size() == 1) Relaunch();
    }
    // As many picks as there are diseases means that the deals went on until none was left.
    ASSERT_EQ(caught.size(), Resolve<IDeceaseService>().AllDiseases().size());
    EXPECT_THAT(std::vector(caught.begin(), caught.begin() + 2), ElementsAre("madness", "kleptomania"));
}

TEST_F(Economy, StatChangesAreSignedAndRoundedByStat) {
    using enum StatEnum;
    // Cooldown and Force are shown as percentages. A value that rounds to zero loses its sign, as
    // 0.4 does for Force and 0.04 for SpeedModifier, while PickUpRange keeps a decimal and
    // ProjectileCount is rounded to a whole number.
    const std::tuple<float, StatEnum, std::string> cases[] = {
        {15, Cooldown, "+15%"},         {0.4f, Force, "0%"},         {2.5f, PickUpRange, "+2.5"},
        {-0.3f, SpeedModifier, "-0.3"}, {0.04f, SpeedModifier, "0"}, {12.6f, ProjectileCount, "+13"}};
    for (const auto& [value, stat, text] : cases)
        EXPECT_EQ(StatsChangeStringGenerator::GetChange(value, stat), text);
}

// A gain may start at nothing, a capacity at one; from there each level must give more than the one before.
using StockpileLevels = AppTest;

TEST_F(StockpileLevels, EachTrackMustRiseFromItsLeast) {
    // The base holds the least that is allowed, a gain from 0 and a capacity from 1, and each
    // faulty entry replaces just one track of it. The entries keep their order, because the
    // expected problems name their lines.
    WriteContent("piles", R"(
_base: {type: RewardStockpileConfiguration, stockpileGainLevels: [{value: 0, item: {}}, {value: 5, item: {}}],
        stockpileCapacityLevels: [{value: 1, item: {}}, {value: 9, item: {}}]}
fine: {like: _base}
flatGain: {like: _base, stockpileGainLevels: [{value: 5, item: {}}, {value: 5, item: {}}]}
negativeGain: {like: _base, stockpileGainLevels: [{value: -1, item: {}}]}
emptyCapacity: {like: _base, stockpileCapacityLevels: [{value: 0, item: {}}, {value: 9, item: {}}]}
fallingCapacity: {like: _base, stockpileCapacityLevels: [{value: 9, item: {}}, {value: 4, item: {}}]}
)");
    std::vector<std::string> problems = Content::Validate();
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("piles"); });
    // The match is for the whole list, so the base and the fine entry must bring no problem of
    // their own.
    EXPECT_THAT(problems, testing::UnorderedElementsAre(testing::HasSubstr(":5: flatGain: the gains must rise"),
                                                        testing::HasSubstr(":6: negativeGain: the gains must rise"),
                                                        testing::HasSubstr(":7: emptyCapacity: the capacities"),
                                                        testing::HasSubstr(":8: fallingCapacity: the capacities")));
}

} // namespace
} // namespace dravelund
