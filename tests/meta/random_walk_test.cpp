/*
 * Plays thousands of random steps of the game between runs and compares the game with a separate
 * account after each one. An operation works out what the player should gain or lose, changes the
 * account, and performs the same act through the services or as a screen would. Audit then reads
 * wallet, books, thoughts, stat levels, daily strip and energy back from the game. Calendar jumps
 * and restarts are mixed in, so state that is not saved, or is paid twice, shows up as a
 * difference. Rewards and prices are mostly read before the act, since the act can change what the
 * services report.
 */
#include "backends/store.h"
#include "core/utils/collections.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "engine/ui/button.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "ledger/achievements/achievements_so.h"
#include "meta/daily/daily_reward_service.h"
#include "meta/daily/daily_shop_reward_service.h"
#include "meta/hero/book_data.h"
#include "meta/hero/books_service.h"
#include "meta/hero/mind_service.h"
#include "meta/infinity/infinity_game_service.h"
#include "meta/roulette/roulette_service.h"
#include "meta/soul/hero_upgrade_service.h"
#include "meta/soul/upgrade_tables.h"
#include "meta/startup/game_startup_service.h"
#include "meta/stockpile/reward_stockpile_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/gameplay_reward_item.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/shop/iap_service.h"

#include <set>

namespace dravelund {
namespace {

// Does what a player might between runs, and keeps its own account of what they should then own.
class MetaWalk : public GameTest {
protected:
    static WalletProvider& Purse() { return StorageService::Instance().Wallet(); }
    static HeroMind& Mind() {
        return Resolve<IMindService>().GetHeroMind(*Content::Load<HeroData>("heroes/orphan/hero"));
    }

    // Thoughts in the mind's slots and in the inventory together are all that the player owns.
    // Moving one between the two must leave this list's ids unchanged.
    static std::vector<ThoughtPtr> Held() {
        std::vector<ThoughtPtr> thoughts = Mind().Slots.GetActiveThoughts();
        std::ranges::copy(Mind().Inventory.Thoughts(), std::back_inserter(thoughts));
        return thoughts;
    }

    ThoughtPtr AnyThought() {
        const std::vector<ThoughtPtr> held = Held();
        // The upper end of Range is exclusive, so the size itself is never drawn as an index.
        return held.empty() ? nullptr : held[Dice.Range(0, static_cast<int>(held.size()))];
    }

    void Claim() {
        auto& daily = Resolve<IDailyRewardService>();
        if (!daily.CanClaimCurrentReward()) return;
        // The reward after the last claimed one is the one about to be paid. Claiming moves that
        // index on, so the reward is fetched first.
        const auto day = daily.GetAllRewards().at(daily.GetLastClaimedRewardIdx() + 1);
        Money[CurrencyEnum::Gold] += day->Gold();
        Money[CurrencyEnum::Key] += day->Keys();
        daily.ClaimReward(false);
        EXPECT_FALSE(daily.CanClaimCurrentReward());
    }

    void Collect() {
        auto& pile = Resolve<IRewardStockpileService>();
        // The amount is added even when nothing is collected, so the audit holds only if an empty
        // pile also reports 0 with the ad.
        Money[CurrencyEnum::Gold] += pile.AmountWithAd();
        if (pile.StockpiledAmount() > 0) pile.CollectRewards(true);
    }

    void Spin() {
        const int price = Resolve<IRouletteService>().KeysRequirement.Value();
        const auto reward = Resolve<IRouletteService>().TrySpendKeys();
        // A spin must succeed exactly when the account holds enough keys. The price is taken off
        // before the winnings are added, as those may be keys too.
        EXPECT_EQ(bool(reward), Money[CurrencyEnum::Key] >= price);
        if (reward) Money[CurrencyEnum::Key] -= price;
        if (const auto won = reward.As<CurrencyRouletteReward>()) Money[won->Currency()] += won->Amount();
        // The upgrade screen raises a stat for nothing, and counts no purchase.
        if (reward.As<UpgradeRouletteReward>()) Raise();
    }

    void Raise() {
        // The stat is chosen by the number of purchases so far, so Upgrade calls this before it
        // raises that number.
        StatUpgradeData& stat = Resolve<UpgradeDropData>().GetUpgradeData(Levels().UpgradesCount());
        stat.SetCurrentLevel(stat.GetCurrentLevel() + 1);
        ++Raised;
    }

    // As the paintings screen sells a soul upgrade.
    void Upgrade() {
        auto& souls = Resolve<IHeroUpgradeService>();
        const HeroData& hero = *Resolve<IGameStartupService>().Hero();
        const int price = souls.GetUpgradeCost();
        // The price follows the count of upgrades bought. Stats won at the roulette raise Raised
        // but not Upgrades, so they must not make the next purchase dearer.
        ASSERT_EQ(price, Resolve<StatUpgradeCostData>().GetUpgradeCost(Upgrades));
        if (!souls.IsUpgradeAvailableAndAffordable(hero) || !Resolve<UpgradeDropData>().HasUpgrade()) {
            // A refusal needs a reason the account can confirm: no upgrade is open to the hero, or
            // the gold falls short.
            EXPECT_TRUE(!souls.IsUpgradeAvailable(hero) || Money[CurrencyEnum::Gold] < price);
            return;
        }
        Money[CurrencyEnum::Gold] -= price;
        Purse().Take(IHeroUpgradeService::UPGRADE_CURRENCY, price);
        Raise();
        Levels().IncreaseUpgradeNumByCharacter(hero.CharacterId());
        StorageService::Instance().SaveAll();
        ++Upgrades;
    }

    // A store pack, which the player may confirm, back out of, or leave open through a restart.
    // The player confirms, backs out, or leaves the panel open through a restart. Says whether it was bought.
    bool Buy(IapProductData& product) {
        // Success and failure share one counter, so a closed or confirmed panel must answer
        // exactly once, by either callback.
        int answers = 0;
        Resolve<IIapService>().Purchase(product, "store", [&] { ++answers; }, [&] { ++answers; });
        RunFrames(3);
        const auto panel = Scenes::Persistent().Root().GetComponentInChildren<TestPurchasePanel>();
        EXPECT_TRUE(panel);
        const int choice = Dice.Range(0, 3);
        // Choice 0 closes the panel, 1 buys and 2 restarts with it open. EXPECT_TRUE does not stop
        // the function, so a missing panel is caught here too, before it is used below.
        if (!panel || choice == 2) {
            Relaunch();
            return false;
        }
        panel->GetObject().Find(choice ? "Popup/Body/Buy" : "Popup/Close")->GetComponent<Button>()->OnClick.Raise();
        RunFrames(2);
        EXPECT_EQ(answers, 1);
        return choice == 1;
    }

    IapProductRegistry& Store() {
        // The store may still be starting, for instance after a restart, so frames are run until
        // it is ready.
        RunUntil([] { return Resolve<IIapService>().IsInitialized.Value(); });
        return Resolve<IIapService>().ProductRegistry();
    }

    void BuyPack() {
        IapProductRegistry& products = Store();
        const std::array packs{products.SmallGoldProduct(), products.MediumGoldProduct(),
                               products.LargeGoldProduct(), products.VeryLargeGoldProduct(),
                               products.SmallKeyProduct(),  products.MediumKeyProduct(),
                               products.LargeKeyProduct(),  products.VeryLargeKeyProduct()};
        CurrencyIapProduct& pack = *packs[Dice.Range(0, static_cast<int>(packs.size()))];
        // The first of each pays more, once, whatever the restarts.
        const int amount =
            pack.CurrencyGameItemData()->Value() + (Packs.contains(pack.Id) ? 0 : pack.FirstBuyExtraAmount());
        // Checked before buying, as the purchase ends the first-time extra. The pack's id is noted
        // only once it is bought, so backing out or restarting must leave the extra on offer.
        ASSERT_EQ(pack.GetAmount(), amount);
        if (!Buy(pack)) return;
        Money[pack.Currency()] += amount;
        Packs.insert(pack.Id);
    }

    // Sold once, as the shop shows it only until then.
    void BuyMegaBook() {
        const auto mega = Store().TryGetProduct("mega_book").As<MegaBookIapProduct>();
        ASSERT_TRUE(mega);
        // The first test short-circuits: once the book is owned, no panel opens and no dice are
        // rolled for it.
        if (Packs.contains(mega->Id) || !Buy(*mega)) return;
        Books += static_cast<int>(mega->Books.size());
        Packs.insert(mega->Id);
    }

    void Strip() {
        auto& strip = Resolve<IDailyShopRewardService>();
        strip.CheckAvailability();
        // An open first reward means that the strip has started again, so nothing of it counts as
        // claimed.
        if (strip.GetStatus(0) == DailyAdRewardStatusEnum::Available) StripClaimed = -1;
        int idx = 0;
        while (idx < 5 && strip.GetStatus(idx) != DailyAdRewardStatusEnum::Available)
            ++idx;
        if (idx == 5) return;
        BaseDailyShopAdReward& reward = strip.GetAdReward(idx);
        if (const auto* gold = dynamic_cast<DailyShopAdGoldReward*>(&reward))
            Money[CurrencyEnum::Gold] += gold->GetAmount();
        else if (const auto* item = dynamic_cast<DailyShopAdItemReward*>(&reward)) {
            if (const auto money = item->Item().As<CurrencyGameItemData>()) Money[money->Currency()] += money->Value();
            if (item->Item().As<BookGameItemData>()) ++Books;
        }
        // Rewards open strictly in order. If 0 and 1 are claimed, StripClaimed is 1 and the first
        // available must be 2.
        ASSERT_EQ(idx, StripClaimed + 1);
        strip.ClaimAdReward(idx);
        StripClaimed = idx;
    }

    // What a run would report, and save at its end.
    void Kill() {
        for (int kills = Dice.Range(20, 400); kills > 0; --kills)
            Achievements().KillAnyEnemyAchievement()->AddProgress(Records());
        StorageService::Instance().SaveAll();
    }

    void Honour() {
        const auto& achievements = Achievements().BaseAchievements();
        const AchievementRecords records = Records();
        for (int idx = 0; idx < std::ssize(achievements); ++idx) {
            BaseAchievementData& achievement = *achievements[idx];
            if (!achievement.HasReward(records)) continue;
            // The rewards are counted before they are received, since afterwards none may be left.
            // One visit can pay several steps of an achievement, and each adds one to its place in
            // Honoured.
            for (const auto reward : achievement.GetAllAvailableRewards(records)) {
                Money[reward->Currency()] += reward->Value();
                ++Honoured[idx];
            }
            achievement.ReceiveAllAvailableRewards(records);
            EXPECT_FALSE(achievement.HasReward(records));
        }
        StorageService::Instance().SaveAll(); // as the menu that pays them does
    }

    void Endless() {
        auto& endless = Resolve<IInfinityGameService>();
        const bool paid = endless.TryPurchaseGame();
        EXPECT_EQ(paid, Energy > 0);
        // Energy is what the last audit saw. The bool counts as 1 or 0, so a game that was refused
        // costs nothing.
        Energy -= paid;
        ASSERT_EQ(endless.EnergyAmount(), Energy);
    }

    void BuyBook() {
        const auto& shop = Resolve<IapProductRegistry>();
        const std::array books{shop.RedBookProduct(),    shop.GreenBookProduct(),   shop.BlueBookProduct(),
                               shop.YellowBookProduct(), shop.RegularBookProduct(), shop.MindBookProduct(),
                               shop.RareBookProduct(),   shop.GoldBookProduct()};
        BookProduct& book = *books[Dice.Range(0, static_cast<int>(books.size()))];
        // The purse is asked here, not the account; the audit after every step has already shown
        // the two to agree.
        if (!Purse().CanAfford(book.Currency(), book.Price())) return;
        Money[book.Currency()] -= book.Price();
        Purse().Take(book.Currency(), book.Price());
        book.GetReward();
        ++Books;
    }

    void Read() {
        if (Books == 0) return;
        --Books;
        // The first owned book is there because Books was above zero and the audit ties it to the
        // number owned. Its thoughts join the account by id.
        for (const ThoughtPtr& thought :
             Resolve<IBooksService>().UseBook(Resolve<IBooksService>().GetOwnedBooks().at(0), Mind()))
            Thoughts.insert(thought->Id);
    }

    void Move() {
        const ThoughtPtr thought = AnyThought();
        const int slot = Dice.Range(0, MindSlotCount);
        // A thought that does not fit goes back to the inventory, and with nothing held a null is
        // passed there. Neither path changes the account, since a move must not create or lose a
        // thought.
        if (thought && Mind().Slots.Slots[slot].Fits(*thought))
            Mind().SetThoughtToMindSlot(thought, slot);
        else
            Mind().ReturnThoughtToInventory(thought);
        StorageService::Instance().SaveAll();
    }

    void Grind() {
        const ThoughtPtr thought = AnyThought();
        // Nothing is ground below 24 thoughts, so grinding alone never takes the stock under 23
        // and merges keep something to work with.
        if (!thought || Thoughts.size() < 24) return;
        // Erasing by id removes every equal entry, so the account relies on each thought having an
        // id of its own.
        Thoughts.erase(thought->Id);
        Money[CurrencyEnum::MindDust] += thought->DustGain;
        Resolve<IMindService>().TurnToDust(Mind(), thought);
    }

    void Merge() {
        ThoughtsMerger& merger = Mind().ThoughtsMerger;
        merger.Reset(Mind().Inventory);
        // The model is null only when nothing is held. The inventory is then empty as well, so the
        // loop below never reads it.
        const ThoughtPtr model = AnyThought();
        for (int slot = 0; const ThoughtPtr& thought : Mind().Inventory.Thoughts())
            if (slot < MindSlotCount && thought->Colors == model->Colors && thought->Type == model->Type)
                merger.SetThoughtToMergerSlot(thought, slot++);
        const auto recipe = merger.TryGetValidRecipe();
        // Thoughts put in the merger by an attempt that stops here must still appear in Held, as
        // the audit does not look in the merger's slots.
        if (!recipe || Money[CurrencyEnum::MindDust] < recipe->MergeDustPrice()) return;
        Money[CurrencyEnum::MindDust] -= recipe->MergeDustPrice();
        // The ids are taken out before the merge, while the slots still hold the thoughts to be
        // used up. The result is then expected at the back of the inventory.
        for (const ThoughtPtr& thought : merger.GetSlotThoughts())
            Thoughts.erase(thought->Id);
        Mind().MergeThoughts();
        Thoughts.insert(Mind().Inventory.Thoughts().back()->Id);
        ++Merges;
    }

    void Audit() {
        // A currency is checked from the first time an operation touches it. Its entry starts at
        // zero, so a new player's purse must as well.
        for (const auto& [currency, amount] : Money) {
            ASSERT_EQ(Purse().GetCurrency(currency).Value(), amount);
            ASSERT_GE(amount, 0);
        }
        ASSERT_EQ(std::ssize(Resolve<IBooksService>().GetOwnedBooks()), Books);
        // A multiset keeps repeats, so a thought present twice gives a different result from the
        // account's single entry.
        std::multiset<std::string> ids;
        for (const ThoughtPtr& thought : Held())
            ids.insert(thought->Id);
        ASSERT_EQ(ids, Thoughts);

        ASSERT_EQ(Levels().UpgradesCount(), Upgrades);
        int levels = 0;
        for (const StatEnum stat : EnumValues<StatEnum>())
            levels += Levels().GetValueByEnum(stat);
        // The sum over all stats must equal every raise, bought or won, whichever stat each one
        // went to.
        ASSERT_EQ(levels, Raised);
        // The model above counts what the game offers, so these catch an offer made again after a restart.
        for (int idx = 0; const auto achievement : Achievements().BaseAchievements())
            ASSERT_LE(Honoured[idx++], Reached(*achievement));
        // The shop looks at the strip's day as the menu is built, so a strip that is due may start again by itself.
        const auto& strip = Resolve<IDailyShopRewardService>();
        if (strip.ResetTime() < DateTime::UtcNow() && strip.GetStatus(0) == DailyAdRewardStatusEnum::Available)
            StripClaimed = -1;
        for (int idx = 0; idx <= StripClaimed; ++idx)
            ASSERT_EQ(strip.GetStatus(idx), DailyAdRewardStatusEnum::Claimed);

        // Energy comes back only once a refill is due, whichever way the calendar went, and never past the cap.
        const auto& endless = Resolve<IInfinityGameService>();
        ASSERT_LE(endless.EnergyAmount(), endless.MaxEnergyAmount());
        ASSERT_GE(endless.EnergyAmount(), Energy);
        // A gain is allowed only if the refill time noted at the previous audit has passed. The
        // new amount and time then become the basis for the next audit.
        if (endless.EnergyAmount() > Energy) ASSERT_LT(NextRefill, DateTime::UtcNow());
        Energy = endless.EnergyAmount();
        NextRefill = endless.NextAddEnergyTime();
    }

    // Gives the most rewards an achievement can have paid so far: one for each threshold reached,
    // or 1 if it has no steps. With thresholds 10, 50 and 100 and a progress of 60, that is 2.
    static int Reached(const BaseAchievementData& achievement) {
        const auto* steps = dynamic_cast<const ThresholdAchievementData*>(&achievement);
        if (!steps) return 1;
        return static_cast<int>(std::ranges::count_if(
            steps->Parts, [&](const auto& part) { return part.first <= achievement.Progress(Records()); }));
    }

    static StatUpgradeLevelsProvider& Levels() { return StorageService::Instance().StatUpgradeLevels(); }
    static AchievementRecords Records() { return AchievementRecordsOf(StorageService::Instance()); }
    static const AchievementsSo& Achievements() { return *Content::Load<AchievementsSo>("achievements/registry"); }

    // The fixed seed makes the draws repeat, so a failing step can be reached again. One more or
    // one fewer draw in an operation changes the rest of the walk.
    RandomGenerator Dice{7};
    std::map<CurrencyEnum, int> Money;
    std::multiset<std::string> Thoughts;
    int Books = 0, Merges = 0, Upgrades = 0, Raised = 0, Energy = 0;
    DateTime NextRefill;
    std::set<std::string> Packs;
    std::map<int, int> Honoured; // By the place in the list.
    int StripClaimed = -1;

    // The dice pick by position, so adding or reordering entries also gives a different walk.
    static constexpr std::array Operations{
        &MetaWalk::Claim, &MetaWalk::Collect, &MetaWalk::Spin,   &MetaWalk::BuyBook, &MetaWalk::Read,
        &MetaWalk::Move,  &MetaWalk::Grind,   &MetaWalk::Merge,  &MetaWalk::Upgrade, &MetaWalk::BuyPack,
        &MetaWalk::Strip, &MetaWalk::Kill,    &MetaWalk::Honour, &MetaWalk::Endless, &MetaWalk::BuyMegaBook};
};

TEST_F(MetaWalk, NothingIsLostOrDoubledThroughRestartsAndAWanderingCalendar) {
    Launch();
    for (int step = 1; step <= 4000; ++step) {
        (this->*Operations[Dice.Range(0, static_cast<int>(Operations.size()))])();
        if (step % 20 == 0) {
            // The date changes while the game is out of focus, so it meets the new day on return.
            // Jumps run from 12 hours back to 39 ahead.
            Application::SetFocus(false);
            TestClock->MoveCalendar(TimeSpan::FromHours(Dice.Range(-12, 40)));
            Application::SetFocus(true);
        }
        // This gives 16 restarts, besides those made with a purchase panel open. At step 500 and
        // its multiples the calendar moves first.
        if (step % 250 == 0) Relaunch();
        ASSERT_NO_FATAL_FAILURE(Audit()) << "at step " << step;
    }
    // These guard against an empty success: a walk that never merged or bought would pass every
    // audit without testing those paths.
    EXPECT_GT(Merges, 0) << "the walk never got as far as a merge";
    EXPECT_GT(Upgrades, 0) << "the walk never bought a soul upgrade";
    EXPECT_TRUE(Packs.contains("mega_book")) << "the walk never bought the mega book";
    EXPECT_GT(Raised, Upgrades) << "the roulette never gave a stat";
}

} // namespace
} // namespace dravelund
