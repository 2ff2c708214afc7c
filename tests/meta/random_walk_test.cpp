#include "app/storage/storage_service.h"
#include "app/storage/wallet/wallet_provider.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/books_service.h"
#include "meta/hero/mind_service.h"
#include "meta/progression/daily/daily_reward_service.h"
#include "meta/progression/roulette/roulette_service.h"
#include "meta/progression/stockpile/reward_stockpile_service.h"
#include "support/game_test.h"
#include "ui/menu/shop/iap_product_registry.h"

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

    static std::vector<ThoughtPtr> Held() {
        std::vector<ThoughtPtr> thoughts = Mind().Slots.GetActiveThoughts();
        std::ranges::copy(Mind().Inventory.Thoughts(), std::back_inserter(thoughts));
        return thoughts;
    }

    ThoughtPtr AnyThought() {
        const std::vector<ThoughtPtr> held = Held();
        return held.empty() ? nullptr : held[Dice.Range(0, static_cast<int>(held.size()))];
    }

    void Claim() {
        auto& daily = Resolve<IDailyRewardService>();
        if (!daily.CanClaimCurrentReward()) return;
        const auto day = daily.GetAllRewards().at(daily.GetLastClaimedRewardIdx() + 1);
        Money[CurrencyEnum::Gold] += day->Gold;
        Money[CurrencyEnum::Key] += day->Keys;
        daily.ClaimReward(false);
        EXPECT_FALSE(daily.CanClaimCurrentReward());
    }

    void Collect() {
        auto& pile = Resolve<IRewardStockpileService>();
        Money[CurrencyEnum::Gold] += pile.AmountWithAd();
        if (pile.StockpiledAmount() > 0) pile.CollectRewards(true);
    }

    void Spin() {
        const int price = Resolve<IRouletteService>().KeysRequirement.Value();
        const auto reward = Resolve<IRouletteService>().TrySpendKeys();
        EXPECT_EQ(bool(reward), Money[CurrencyEnum::Key] >= price);
        if (reward) Money[CurrencyEnum::Key] -= price;
        if (const auto won = reward.As<CurrencyRouletteReward>()) Money[won->Currency] += won->Amount;
    }

    void BuyBook() {
        BookProduct& book = *Resolve<IapProductRegistry>().RegularBookProduct;
        if (!Purse().CanAfford(book)) return;
        Money[book.Currency] -= book.Price();
        Purse().Take(book.Currency, book.Price());
        book.GetReward();
        ++Books;
    }

    void Read() {
        if (Books == 0) return;
        --Books;
        for (const ThoughtPtr& thought :
             Resolve<IBooksService>().UseBook(Resolve<IBooksService>().GetOwnedBooks().at(0), Mind()))
            Thoughts.insert(thought->Id);
    }

    void Move() {
        const ThoughtPtr thought = AnyThought();
        const int slot = Dice.Range(0, MindSlotCount);
        if (thought && Mind().Slots.Slots[slot].Fits(*thought))
            Mind().SetThoughtToMindSlot(thought, slot);
        else
            Mind().ReturnThoughtToInventory(thought);
        StorageService::Instance().SaveAll();
    }

    void Grind() {
        const ThoughtPtr thought = AnyThought();
        if (!thought || Thoughts.size() < 24) return;
        Thoughts.erase(thought->Id);
        Money[CurrencyEnum::MindDust] += thought->DustGain;
        Resolve<IMindService>().TurnToDust(Mind(), thought);
    }

    void Merge() {
        ThoughtsMerger& merger = Mind().ThoughtsMerger;
        merger.Reset(Mind().Inventory);
        const ThoughtPtr model = AnyThought();
        for (int slot = 0; const ThoughtPtr& thought : Mind().Inventory.Thoughts())
            if (slot < MindSlotCount && thought->Colors == model->Colors && thought->Type == model->Type)
                merger.SetThoughtToMergerSlot(thought, slot++);
        const auto recipe = merger.TryGetValidRecipe();
        if (!recipe || Money[CurrencyEnum::MindDust] < recipe->MergeDustPrice) return;
        Money[CurrencyEnum::MindDust] -= recipe->MergeDustPrice;
        for (const ThoughtPtr& thought : merger.GetSlotThoughts())
            Thoughts.erase(thought->Id);
        Mind().MergeThoughts();
        Thoughts.insert(Mind().Inventory.Thoughts().back()->Id);
        ++Merges;
    }

    void Audit() {
        for (const auto& [currency, amount] : Money) {
            ASSERT_EQ(Purse().GetCurrency(currency).Value(), amount);
            ASSERT_GE(amount, 0);
        }
        ASSERT_EQ(std::ssize(Resolve<IBooksService>().GetOwnedBooks()), Books);
        std::multiset<std::string> ids;
        for (const ThoughtPtr& thought : Held())
            ids.insert(thought->Id);
        ASSERT_EQ(ids, Thoughts);
    }

    RandomGenerator Dice{7};
    std::map<CurrencyEnum, int> Money;
    std::multiset<std::string> Thoughts;
    int Books = 0, Merges = 0;

    static constexpr std::array Operations{&MetaWalk::Claim, &MetaWalk::Collect, &MetaWalk::Spin,  &MetaWalk::BuyBook,
                                           &MetaWalk::Read,  &MetaWalk::Move,    &MetaWalk::Grind, &MetaWalk::Merge};
};

TEST_F(MetaWalk, NothingIsLostOrDoubledThroughRestartsAndAWanderingCalendar) {
    Launch();
    for (int step = 1; step <= 4000; ++step) {
        (this->*Operations[Dice.Range(0, static_cast<int>(Operations.size()))])();
        if (step % 20 == 0) {
            Application::SetFocus(false);
            TestClock->MoveCalendar(TimeSpan::FromHours(Dice.Range(-12, 40)));
            Application::SetFocus(true);
        }
        if (step % 250 == 0) Relaunch();
        ASSERT_NO_FATAL_FAILURE(Audit()) << "at step " << step;
    }
    EXPECT_GT(Merges, 0) << "the walk never got as far as a merge";
}

} // namespace
} // namespace dravelund
