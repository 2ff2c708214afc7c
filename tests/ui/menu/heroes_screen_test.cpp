/*
 * Drives a HeroesScreenViewModel through the calls a view would make, and checks what it
 * announces, stores and charges. The fixture builds the flow over registry content and listens to
 * four of its events, keeping the last value of three and the full list of currencies asked for.
 * The buying tests enter a selection mode, show its cards, preview one, then set the wallet to an
 * exact sum and try to pay. Results are read back from those events, the storage and the startup
 * service.
 */
#include "commerce/shop/product_data.h"
#include "engine/content/content.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "meta/hero/characters_shop_registry.h"
#include "meta/rewards/reward_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/skin_shop_test.h"
#include "ui/menu/heroes/heroes_screen_view_model.h"

namespace dravelund {
namespace {

// The heroes screen's flow without its scene. The vareroz asks for ten soul upgrades and 1500 gold; of the orphan's
// skins the second is owned and worn, and the third sells for 40 keys.
class HeroesScreenFlow : public SkinShopTest {
protected:
    // The flow is opened here with the default shop, so a test that needs other prices calls Open
    // again with its own registry.
    HeroesScreenFlow() : SkinShopTest("currency: Key, price: 40") { Open("heroes/registry/shop"); }

    // Builds the screen's flow over the heroes for sale at that address.
    void Open(const std::string& registry) {
        // emplace destroys an earlier flow together with its events, so the handlers below must be
        // subscribed anew on each call. Values recorded from the earlier flow are not cleared. The
        // pool is the same whichever shop is passed, so an index given to Hero means the same hero
        // in each test.
        flow.emplace(*Content::Load<CharactersPool>("heroes/registry/pool"),
                     *Content::Load<CharactersShopRegistry>(registry), *skins, Startup(), Storage(),
                     Resolve<IRewardService>());
        // The handlers go in before Setup, so anything it raises is recorded as well.
        flow->HeroPreviewedEvent.Subscribe(&listener, [this](const auto& preview) { previewed = preview; });
        flow->SkinOnSaleChangedEvent.Subscribe(&listener, [this](AssetRef<SkinData> skin) { onSale = skin; });
        flow->BuyCurrencyRequestedEvent.Subscribe(&listener, [this](CurrencyEnum c) { askedFor.push_back(c); });
        flow->HeroUnlockedEvent.Subscribe(&listener, [this](AssetRef<HeroData> hero) { unlocked = hero; });
        flow->Setup();
    }

    // The tests compare the addresses of these heroes with those in events and services, which
    // relies on the content giving the same object for the same address. An index outside the pool
    // throws.
    static HeroData& Hero(int idx) {
        return *Content::Load<CharactersPool>("heroes/registry/pool")->Characters().at(idx);
    }
    static void Set(CurrencyEnum currency, int amount) {
        WalletProvider& wallet = Storage().Wallet();
        // Taking the whole balance first makes the result exact, whatever the player held: going
        // from 1499 to 2000 gold takes 1499 and adds 2000.
        wallet.Take(currency, wallet.GetCurrency(currency).Value());
        wallet.Add(currency, amount);
    }
    static int Balance(CurrencyEnum currency) { return Storage().Wallet().GetCurrency(currency).Value(); }
    static bool IsUnlocked(const HeroData& hero) { return Storage().HeroesProvider().IsUnlocked(hero.CharacterId()); }
    // Leaves the skin mode in force with the worn skin, index 1, as the current one. The function
    // has to return void, since a failing ASSERT_EQ returns from it without a value.
    void OpenSkins() {
        flow->EnterSkinSelection();
        ASSERT_EQ(flow->TakeSkins().size(), 3U);
        flow->ShowSkins(0);
        ASSERT_EQ(flow->ScrollToCurrentSkin(), 1);
    }

    std::optional<HeroesScreenViewModel> flow;
    std::optional<HeroesScreenViewModel::HeroPreview> previewed;
    AssetRef<SkinData> onSale;
    AssetRef<HeroData> unlocked;
    std::vector<CurrencyEnum> askedFor;
    // Declared after the flow and the recorded values, so it is destroyed before them.
    Owner listener;
};

TEST_F(HeroesScreenFlow, ALockedHeroIsOfferedForGoldAndBoughtOnceTheSoulLevelAndTheGoldAreThere) {
    flow->EnterHeroSelection();
    ASSERT_EQ(flow->ShowHeroes(0), 0);
    flow->PreviewHero(1, 0);
    ASSERT_TRUE(previewed && previewed->Offer);
    EXPECT_EQ(previewed->Hero, &Hero(1));
    EXPECT_FALSE(previewed->Unlocked);
    EXPECT_EQ(previewed->Offer->Product->Currency(), CurrencyEnum::Gold);
    EXPECT_EQ(previewed->Offer->Product->Price(), 1500);
    EXPECT_FALSE(previewed->Offer->CanUnlock) << "no soul upgrades yet";
    EXPECT_EQ(Startup().Hero(), &Hero(0)) << "a locked hero is only previewed";

    // The level asked of the second hero is met by upgrades of the first, the one being played.
    // The hero is then previewed again because the fixture sees a new offer only when the event is
    // raised again.
    for (int i = 0; i < 10; ++i)
        Storage().StatUpgradeLevels().IncreaseUpgradeNumByCharacter(Hero(0).CharacterId());
    flow->PreviewHero(1, 0);
    ASSERT_TRUE(previewed->Offer->CanUnlock);

    // Short of gold: the button greys out, and a press asks for gold and buys nothing.
    Set(CurrencyEnum::Gold, 1499);
    EXPECT_FALSE(flow->CanAffordHero());
    EXPECT_EQ(flow->UnlockHero(), UnlockHeroPanel::Outcome::CannotAfford);
    // One entry after both calls: CanAffordHero only answers, and the request for currency comes
    // from the refused UnlockHero.
    EXPECT_EQ(askedFor, std::vector{CurrencyEnum::Gold});
    EXPECT_FALSE(IsUnlocked(Hero(1)));
    EXPECT_EQ(Balance(CurrencyEnum::Gold), 1499);
    EXPECT_EQ(unlocked, nullptr);

    // 2000 less the price of 1500 leaves the 500 checked below, so the price is taken once.
    Set(CurrencyEnum::Gold, 2000);
    EXPECT_TRUE(flow->CanAffordHero());
    EXPECT_EQ(flow->UnlockHero(), UnlockHeroPanel::Outcome::Unlocked);
    EXPECT_EQ(unlocked, &Hero(1));
    EXPECT_TRUE(IsUnlocked(Hero(1)));
    EXPECT_EQ(Balance(CurrencyEnum::Gold), 500);
    EXPECT_EQ(Startup().Hero(), &Hero(1)) << "the bought hero is the next run's";

    flow->PreviewHero(1, 0);
    EXPECT_TRUE(previewed->Unlocked);
    EXPECT_FALSE(previewed->Offer) << "an unlocked hero has no price";
}

TEST_F(HeroesScreenFlow, AHeroPricedInKeysAsksForKeysWhenShort) {
    // The keys of this document become the ends of its addresses, hence test/keyHeroes/price
    // inside it and test/keyHeroes/shop for Open. The soul level stays at 10, so that only the
    // currency of the price differs from the default shop.
    WriteContent("test/keyHeroes", R"(
price: {type: GameProductData, currency: Key, price: 40}
shop:
  type: CharactersShopRegistry
  characterShopItems:
    heroes/orphan/hero: {purchasableItem: heroes/orphan/product, defaultIsUnlock: true}
    heroes/vareroz/hero: {purchasableItem: test/keyHeroes/price, soulLevelRequirement: 10}
)");
    Open("test/keyHeroes/shop");
    flow->EnterHeroSelection();
    ASSERT_EQ(flow->ShowHeroes(0), 0);
    for (int i = 0; i < 10; ++i)
        Storage().StatUpgradeLevels().IncreaseUpgradeNumByCharacter(Hero(0).CharacterId());
    flow->PreviewHero(1, 0);
    ASSERT_TRUE(previewed && previewed->Offer && previewed->Offer->CanUnlock);
    ASSERT_EQ(previewed->Offer->Product->Currency(), CurrencyEnum::Key);
    Set(CurrencyEnum::Key, 0);
    Set(CurrencyEnum::Gold, 100000);
    EXPECT_EQ(flow->UnlockHero(), UnlockHeroPanel::Outcome::CannotAfford) << "gold does not pay a price in keys";
    EXPECT_EQ(askedFor, std::vector{CurrencyEnum::Key});
}

TEST_F(HeroesScreenFlow, ALockedSkinIsSoldInItsOwnCurrencyAndAskedForInItWhenShort) {
    OpenSkins();
    EXPECT_EQ(onSale, nullptr) << "the worn skin shows the select button";
    flow->PreviewSkin(2, 0);
    ASSERT_EQ(onSale, &Skin(2));
    ASSERT_TRUE(flow->SkinProduct());
    EXPECT_EQ(flow->SkinProduct()->Currency(), CurrencyEnum::Key);
    EXPECT_EQ(Startup().HeroSkin(), &Skin(1)) << "a locked skin is only previewed";

    // One key short of the price of 40, with plenty of gold beside it: a check against the wrong
    // currency would let this through.
    Set(CurrencyEnum::Key, 39);
    Set(CurrencyEnum::Gold, 100000);
    EXPECT_FALSE(flow->CanAffordSkin()) << "gold does not pay a price in keys";
    EXPECT_EQ(flow->UnlockSkin(), UnlockSkinPanel::Outcome::CannotAfford);
    EXPECT_EQ(askedFor, std::vector{CurrencyEnum::Key});
    EXPECT_FALSE(skins->IsUnlocked(Skin(2)));
    EXPECT_EQ(flow->SkinOnSale(), &Skin(2)) << "still on sale";

    // Exactly the price is enough, and 40 less 40 leaves no keys. The gold has to stay untouched.
    Set(CurrencyEnum::Key, 40);
    EXPECT_TRUE(flow->CanAffordSkin());
    EXPECT_EQ(flow->UnlockSkin(), UnlockSkinPanel::Outcome::Bought);
    EXPECT_TRUE(skins->IsUnlocked(Skin(2)));
    EXPECT_EQ(Balance(CurrencyEnum::Key), 0);
    EXPECT_EQ(Balance(CurrencyEnum::Gold), 100000);
    EXPECT_EQ(Startup().HeroSkin(), &Skin(2));
    EXPECT_EQ(flow->SkinOnSale(), nullptr);
    EXPECT_EQ(flow->UnlockSkin(), UnlockSkinPanel::Outcome::NotForSale) << "nothing left on sale to pay for";
    // Still the single request from the refusal at 39 keys: neither the purchase nor the press
    // with nothing on sale adds another.
    EXPECT_EQ(askedFor.size(), 1U);
}

// The carousel that is hidden still reports its centred card: it chooses nothing.
TEST_F(HeroesScreenFlow, OnlyTheCarouselOfTheModeInForceChooses) {
    OpenSkins();
    flow->PreviewHero(1, 0);
    EXPECT_FALSE(previewed) << "the heroes' carousel is hidden among the skins";
    flow->EnterHeroSelection();
    flow->PreviewSkin(0, 0);
    EXPECT_EQ(Startup().HeroSkin(), &Skin(1)) << "the skins' carousel is hidden among the heroes";
    // The same call that was ignored among the skins now takes effect, so it was the mode that
    // stopped it and not its arguments.
    flow->PreviewHero(1, 0);
    EXPECT_EQ(previewed->Hero, &Hero(1));
}

} // namespace
} // namespace dravelund
