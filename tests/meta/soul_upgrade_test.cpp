/*
 * Covers the two ways of buying soul upgrades, the upgrade screen and the paintings, along with
 * the key roulette and the arithmetic of the painting display. Both ways price a purchase by the
 * soul level stored for the hero, but just the painting sale advances that stored level; the
 * screen raises a number of its own. The tests set the purse to an exact amount, buy until it runs
 * out, and read the gold, the stat levels and the stored count. A relaunch then shows what was
 * saved.
 */
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "meta/roulette/roulette_service.h"
#include "meta/soul/soul_upgrade_sale.h"
#include "meta/soul/upgrade_tables.h"
#include "meta/startup/game_startup_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "ui/menu/upgrade/painting_progress.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

namespace dravelund {
namespace {

class SoulUpgrades : public GameTest {
protected:
    SoulUpgrades() { Launch(); }

    // Owns the event subscriptions of the tests, whose handlers capture local variables.
    Owner _listener;

    static WalletProvider& Purse() { return StorageService::Instance().Wallet(); }
    static int Gold() { return Purse().Gold().Value(); }
    static StatUpgradeLevelsProvider& Levels() { return StorageService::Instance().StatUpgradeLevels(); }
    static const HeroData& Hero() { return *Resolve<IGameStartupService>().Hero(); }
    static int Price(int soulLevel) { return Resolve<StatUpgradeCostData>().GetUpgradeCost(soulLevel); }

    static void MaxEveryStat() {
        const auto& drops = Resolve<UpgradeDropData>();
        // Each round raises one stat by one level, so the loop ends when no stat has a level left.
        // The levels are set directly, so the hero's count of bought upgrades does not move.
        for (int bought = 0; drops.HasUpgrade(); ++bought) {
            StatUpgradeData& stat = drops.GetUpgradeData(bought);
            stat.SetCurrentLevel(stat.GetCurrentLevel() + 1);
        }
    }
};

TEST_F(SoulUpgrades, TheUpgradeScreenPricesTheStoredSoulLevelAndNeverAdvancesIt) {
    // Brings the hero's stored soul level to 5 without spending gold or raising a stat.
    for (int i = 0; i < 5; ++i)
        Levels().IncreaseUpgradeNumByCharacter(Hero().CharacterId());
    auto& screen = Resolve<UpgradeScreenViewModel>();
    std::vector<int> raised;
    screen.OnUpgradedEvent.Subscribe(&_listener,
                                     [&](const StatUpgradeData& stat) { raised.push_back(stat.GetCurrentLevel()); });
    screen.Show();
    EXPECT_EQ(screen.UpgradeNum, 5);
    EXPECT_EQ(screen.UpgradeCost, Price(5));

    // Adds the difference to what the purse holds, so that it ends at exactly two prices and one
    // coin. With a price of 100 and 30 gold it adds 171 to reach 201.
    Purse().Add(CurrencyEnum::Gold, 2 * Price(5) + 1 - Gold());
    screen.Upgrade();
    screen.Upgrade();
    EXPECT_EQ(Gold(), 1) << "both purchases cost the stored soul level's price";
    // Two purchases were made, yet the number reads 6: it is always one above the stored level,
    // which stays at 5.
    EXPECT_EQ(screen.UpgradeNum, 6);
    EXPECT_EQ(Levels().UpgradesCount(), 5);
    EXPECT_EQ(raised.size(), 2u);

    screen.Upgrade();
    EXPECT_EQ(Gold(), 1);
    EXPECT_EQ(raised.size(), 2u) << "a purchase the gold does not cover does nothing";

    screen.FreeUpgrade();
    EXPECT_EQ(Gold(), 1);
    EXPECT_EQ(raised.size(), 3u);
}

TEST_F(SoulUpgrades, AKeySpinIsFreeAtFirstAndRaisesNoStatByItself) {
    auto& screen = Resolve<UpgradeScreenViewModel>();
    int finished = 0, upgraded = 0, won = 0;
    screen.UpgradeAnimationFinishedEvent.Subscribe(&_listener, [&] { ++finished; });
    screen.OnUpgradedEvent.Subscribe(&_listener, [&](const StatUpgradeData&) { ++upgraded; });
    screen.OnRouletteEvent.Subscribe(&_listener, [&](const BaseRouletteRewardItem&) { ++won; });
    // With no key left, the first spin can only go through because it costs nothing.
    Purse().Take(CurrencyEnum::Key, Purse().Keys().Value());
    screen.Show();
    EXPECT_EQ(screen.KeyRouletteCost, 0);
    EXPECT_TRUE(screen.CanKeyRoulette);

    screen.KeyRoulette();
    EXPECT_EQ(won, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(upgraded, 0);
    // The free spin is used up, so the cost is now the roulette's usual one, which the empty purse
    // cannot meet.
    EXPECT_EQ(screen.KeyRouletteCost, Resolve<IRouletteService>().KeysRequirement.Value());
    ASSERT_GT(screen.KeyRouletteCost, 0);
    EXPECT_FALSE(screen.CanKeyRoulette);
    screen.KeyRoulette();
    EXPECT_EQ(won, 1) << "a spin the keys do not cover does nothing";
}

TEST_F(SoulUpgrades, AMaxedStatStaysAsItIsWhileThePurchaseGoesOn) {
    MaxEveryStat();
    // A stored level of 1 gives the purchases below a price, as the very first upgrade is free.
    Levels().IncreaseUpgradeNumByCharacter(Hero().CharacterId());
    const auto& drops = Resolve<UpgradeDropData>();
    auto& screen = Resolve<UpgradeScreenViewModel>();
    std::vector<const StatUpgradeData*> raised;
    screen.OnUpgradedEvent.Subscribe(&_listener, [&](const StatUpgradeData& stat) { raised.push_back(&stat); });
    screen.Show();
    // Leaves exactly the screen's price and one painting's price. The screen's paid upgrade takes
    // the first part, the free one takes nothing, and Price(1) remains for the painting.
    Purse().Add(CurrencyEnum::Gold, screen.UpgradeCost + Price(1) - Gold());
    screen.Upgrade();
    screen.FreeUpgrade();
    EXPECT_EQ(Gold(), Price(1));
    // The event is raised for both upgrades even though the stat it names cannot rise.
    ASSERT_EQ(raised.size(), 2u);
    EXPECT_EQ(screen.UpgradeNum, 2);

    // A null result would mean that the purchase was refused, so a stat comes back even when it is
    // already at its maximum.
    const StatUpgradeData* bought = Resolve<PaintingUpgradeSale>().TryBuy(Hero());
    ASSERT_NE(bought, nullptr);
    raised.push_back(bought);
    EXPECT_EQ(Gold(), 0) << "the paintings still charge";
    EXPECT_EQ(Levels().GetUpgradeNumByCharacter(Hero().CharacterId()), 2) << "and count it";
    for (const StatUpgradeData* stat : raised)
        EXPECT_EQ(stat->GetCurrentLevel(), stat->MaxLevel());
    EXPECT_FALSE(drops.HasUpgrade());
    // Raising a maxed stat must also not be reported as an error.
    EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(SoulUpgrades, APaintingPurchaseChargesRaisesAndCountsForTheHeroAndIsSaved) {
    auto& sale = Resolve<PaintingUpgradeSale>();
    ASSERT_NE(sale.TryBuy(Hero()), nullptr) << "the first is free";
    // One coin short of the second upgrade's price, so the sale must refuse and leave both the
    // gold and the count as they are.
    Purse().Add(CurrencyEnum::Gold, Price(1) - 1 - Gold());
    EXPECT_EQ(sale.TryBuy(Hero()), nullptr);
    EXPECT_EQ(Gold(), Price(1) - 1);
    EXPECT_EQ(Levels().UpgradesCount(), 1);

    // The purse held Price(1) - 1, so it now covers the second and third upgrades exactly and ends
    // at 0.
    Purse().Add(CurrencyEnum::Gold, 1 + Price(2));
    ASSERT_NE(sale.TryBuy(Hero()), nullptr);
    ASSERT_NE(sale.TryBuy(Hero()), nullptr);
    EXPECT_EQ(Gold(), 0);
    // Summed over all stats, since the test does not depend on which ones were drawn: three
    // purchases must make three levels in total.
    int levels = 0;
    for (const auto& stat : Resolve<StatUpgradesPack>().StatUpgrades())
        levels += stat->GetCurrentLevel();
    Relaunch();
    EXPECT_EQ(Levels().GetUpgradeNumByCharacter(Hero().CharacterId()), 3);
    int saved = 0;
    for (const auto& stat : Resolve<StatUpgradesPack>().StatUpgrades())
        saved += stat->GetCurrentLevel();
    EXPECT_EQ(levels, 3);
    EXPECT_EQ(saved, 3);
}

// A paid one is saved with the wallet's change as well: a free one has only the screen to save it.
TEST_F(SoulUpgrades, AFreeUpgradeFromTheUpgradeScreenIsSaved) {
    auto& screen = Resolve<UpgradeScreenViewModel>();
    screen.Show();
    RunSeconds(0.5); // past the save that the menu makes as it opens
    screen.FreeUpgrade();
    Relaunch();
    // The game starts with no levels bought, so the single level found after the relaunch is the
    // free one.
    int saved = 0;
    for (const auto& stat : Resolve<StatUpgradesPack>().StatUpgrades())
        saved += stat->GetCurrentLevel();
    EXPECT_EQ(saved, 1);
}

TEST(PaintingProgress, PiecesOfTheNextPaintingCoverTheBaseUntilItBecomesTheBase) {
    struct Case {
        int upgrades;
        PaintingLook look;
    };
    // With four pieces to a painting, the first upgrade turns the display over and each later one
    // adds a piece. After n upgrades the base is (n - 1) / 4 and the pieces are (n - 1) % 4: 4
    // upgrades give base 0 with 3 pieces, and 5 give base 1 with none.
    for (const auto& [upgrades, look] : std::vector<Case>{{0, {true, 0, 0}},
                                                          {1, {false, 0, 0}},
                                                          {2, {false, 0, 1}},
                                                          {4, {false, 0, 3}},
                                                          {5, {false, 1, 0}},
                                                          {9, {false, 2, 0}}})
        EXPECT_EQ(PaintingLookAt(upgrades, 4), look) << upgrades << " upgrades";

    // The first argument is the number of upgrades before the reveal. From 4, the piece laid is
    // number 3, counted from 0, which is the last of four; from 3 it is number 2, so the painting
    // stays unfinished.
    EXPECT_TRUE(PaintingRevealFrom(0, 4).TurnsOver);
    const PaintingReveal last = PaintingRevealFrom(4, 4);
    EXPECT_EQ(last.Piece, 3);
    EXPECT_TRUE(last.CompletesPainting);
    EXPECT_FALSE(PaintingRevealFrom(3, 4).CompletesPainting);
    EXPECT_EQ(OverlaidPainting(0, 2), 1);
    // There are two paintings, so index 1 is the last and the overlay stops there instead of
    // moving on to 2.
    EXPECT_EQ(OverlaidPainting(1, 2), 1) << "the last painting lies over itself";
}

} // namespace
} // namespace dravelund
