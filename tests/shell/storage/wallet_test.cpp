/*
 * Puts currency into the wallet directly or through a reward, spends it, and checks the balances,
 * the notifications and the saves. Outside a run a purchaser draws on the wallet alone; in a run
 * the combined purchaser first uses what the hero has collected. The save id is read after 0.2 s
 * of frames.
 */
#include "commerce/shop/product_data.h"
#include "core/ecs/world_provider.h"
#include "core/events/gui_events.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "gameplay/combat/player/combined_purchaser.h"
#include "gameplay/combat/player/player_components.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/wallet/gameplay_reward_item.h"
#include "shell/storage/wallet/purchasers.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/ecs_test.h"
#include "support/storage_test.h"

namespace dravelund {
namespace {

using enum CurrencyEnum;
using WalletTest = WithStorage<EcsTest>;

TEST_F(WalletTest, TheRecordChangesBeforeObserversHearAndEveryChangeSaves) {
    WalletProvider& wallet = Storage().Wallet();
    std::vector<int> recorded;
    // The callback reads the record, not the observable, so the values it collects show what was
    // already stored when the observer was called.
    wallet.Keys().Subscribe(this, [&] { recorded.push_back(Storage().GetStorageData().Wallet.Keys); }, false);
    wallet.Add(Key, 0);
    RunSeconds(0.2);
    EXPECT_EQ(Storage().GetSaveId(), 1);

    wallet.Add(Key, 3);
    wallet.Take(Key, 5);
    // Adding 0 told nobody. Taking 5 from 3 leaves -2: Take does not check the balance, so a
    // caller has to ask first.
    EXPECT_THAT(recorded, testing::ElementsAre(3, -2));
    EXPECT_THAT(ErrorOf([&] { wallet.Add(CurrencyEnum{3}, 1); }), testing::HasSubstr("currency"));
}

TEST_F(WalletTest, AnAchievementsRewardGoesIntoTheSavedWallet) {
    WriteContent("reward", "{type: GameplayRewardItem, currency: Key, reward: 4}");
    GamePlayerRewardExtensions::Get(*Content::Load<GameplayRewardItem>("reward"));
    EXPECT_EQ(Storage().GetStorageData().Wallet.Keys, 4);
    RunSeconds(0.2);
    EXPECT_EQ(Storage().GetSaveId(), 1);
}

TEST_F(WalletTest, PricesAreComparedExactlyAndNothingWrapsAround) {
    WriteContent("ware", "{type: GameProductData, price: 40}");
    const GameProductData& ware = *Content::Load<GameProductData>("ware");
    WalletProvider& wallet = Storage().Wallet();
    EXPECT_FALSE(MenuPurchaser().TryMakingPurchase(ware));
    wallet.Add(Gold, 119);
    EXPECT_FALSE(wallet.CanAfford(ware, 3));
    wallet.Add(Gold, 1);
    EXPECT_TRUE(wallet.CanAfford(ware, 3));
    // The total is 40 * 2^30, which is 10 * 2^32. Cut to 32 bits it would be 0 and look
    // affordable.
    EXPECT_FALSE(wallet.CanAfford(ware, 1 << 30));
    // The balance is 120 here, so the sum passes the range of int and has to stop at INT_MAX.
    wallet.Add(Gold, INT_MAX);
    EXPECT_EQ(wallet.Gold().Value(), INT_MAX);
}

TEST_F(WalletTest, ARunPaysWithItsLootFirst) {
    const Entity hero = Game->NewEntity();
    hero.Set(CollectedCoinsComponent{4.9f});
    hero.Set(CollectedKeysComponent{5});
    WorldProvider::GetInstance().SetHero(hero);
    const Filter<UpdateCollectedItemsGuiEvent> updates{*Gui};
    WalletProvider& wallet = Storage().Wallet();
    wallet.Add(Gold, 100);
    wallet.Add(MindDust, 100);
    CombinedPurchaser purchaser(wallet, WorldProvider::GetInstance().Worlds());
    EXPECT_EQ(purchaser.GetTotalGold(), 104) << "only whole coins count";

    EXPECT_FALSE(purchaser.TryMakingPurchase(Gold, 105));
    // The wallet holds 100 of this currency, so it is the currency that is refused, not the
    // amount.
    EXPECT_FALSE(purchaser.TryMakingPurchase(MindDust, 1));
    EXPECT_EQ(updates.Count(), 0);

    // The loot gives its 4 whole coins and the wallet the other 6: 4.9 becomes 0.9 and 100 becomes
    // 94.
    EXPECT_TRUE(purchaser.TryMakingPurchase(Gold, 10));
    EXPECT_NEAR(hero.Get<CollectedCoinsComponent>().Amount, 0.9f, 1e-5);
    EXPECT_EQ(wallet.Gold().Value(), 94);
    EXPECT_TRUE(purchaser.TryMakingPurchase(Key, 2));
    EXPECT_EQ(purchaser.GetTotalKeys(), 3);
    EXPECT_EQ(wallet.Keys().Value(), 0);
    EXPECT_EQ(updates.Count(), 2);

    // The loot goes with the hero: the 3 keys left no longer count, and the wallet alone pays the
    // 94 gold.
    hero.Destroy();
    EXPECT_FALSE(purchaser.CanAfford(Key, 1));
    EXPECT_TRUE(purchaser.TryMakingPurchase(Gold, 94));
}

} // namespace

} // namespace dravelund
