/*
 * Tests the skin panel of the heroes screen, the purchase of a skin, and the content that both
 * draw on. The panel is driven without its scrolling view: the test reports the nearest card and
 * the time through UpdateSelection, and reads back the worn skin, the price event and the scroll
 * hint. The order is Setup, Show, then ScrollToCurrentSelection, because reports of the first card
 * before that jump do not count as a choice. The content tests walk through every hero of the
 * registry instead.
 */
#include "commerce/shop/product_data.h"
#include "engine/content/content.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "meta/rewards/reward_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/skin_shop_test.h"
#include "ui/menu/heroes/skin_selection.h"

namespace dravelund {
namespace {

// The orphan's three skins in the menu, the second owned and worn, the third for sale.
class SkinSelection : public SkinShopTest {
protected:
    SkinSelection() : SkinShopTest("currency: Gold, price: 700") {
        panel.emplace(*skins, Startup(), Storage());
        // Subscribed before Setup, so a change that Setup itself raises is recorded as well.
        panel->ControlsChangedEvent.Subscribe(&Listener, [this](AssetRef<SkinData> priced) { Priced = priced; });
        panel->Setup();
    }

    int Gold() { return Storage().Wallet().Gold().Value(); }

    // Optional, so that it is built once the base has its services, and can be dropped by a test
    // before a relaunch.
    std::optional<SkinSelectionPanel> panel;
    // The skin that the last event named for sale; null when the card shown has no price.
    AssetRef<SkinData> Priced;
    Owner Listener;
};

TEST_F(SkinSelection, TheWornSkinSurvivesTheFirstCardReportedBeforeTheJump) {
    ASSERT_EQ(panel->Skins().size(), 3u);
    panel->Show(0);
    // A fresh list rests on its first card and reports it before it has jumped to the worn skin.
    // Taking that for a choice would change the skin just by opening the screen.
    panel->UpdateSelection(0, 0);
    EXPECT_EQ(Startup().HeroSkin(), &Skin(1));

    EXPECT_EQ(panel->ScrollToCurrentSelection(), 1);
    EXPECT_EQ(Priced, nullptr);
    // The same report as before the jump, which now counts as the player's own scroll.
    panel->UpdateSelection(0, 0);
    EXPECT_EQ(Startup().HeroSkin(), &Skin(0));
}

TEST_F(SkinSelection, ALockedSkinShowsItsPriceAndKeepsThePreviousOne) {
    panel->Show(0);
    panel->ScrollToCurrentSelection();
    // One second after the showing, so within the two seconds in which a scroll does not retire
    // the hint.
    panel->UpdateSelection(2, 1);
    EXPECT_EQ(Priced, &Skin(2));
    EXPECT_EQ(Startup().HeroSkin(), &Skin(1));
    EXPECT_TRUE(panel->IsScrollHintShown()) << "a scroll within two seconds of the showing is no lesson";

    // Index 7 lies beyond the three skins and must be tolerated. Both reports come three seconds
    // after the showing, late enough to count as a scroll.
    panel->UpdateSelection(7, 3);
    panel->UpdateSelection(2, 3);
    EXPECT_FALSE(panel->IsScrollHintShown());
    EXPECT_TRUE(Storage().GetStorageData().UserData.TutorialProgressionData.DidScrollSkins);
}

// Each such scroll writes the whole record, also once the hint has gone and onto a locked skin, which wears nothing.
TEST_F(SkinSelection, EveryLaterScrollAwayFromTheFirstCardSavesTheRecord) {
    // The showing starts at 10 and not 0, so the report at 13 is late enough only if the panel
    // measures from the showing.
    panel->Show(10);
    panel->ScrollToCurrentSelection();
    panel->UpdateSelection(1, 13);
    ASSERT_FALSE(panel->IsScrollHintShown());
    RunSeconds(1); // The first scroll's save is written.
    // A reference into the live record. The flag has nothing to do with skins and serves as a
    // marker: it reaches the disk only if a later save writes the whole record.
    bool& waiting = Storage().GetStorageData().UserData.TutorialProgressionData.DidOpenAmbitions;
    // The opposite of the present value, so the marker differs from what is stored whichever value
    // that is.
    const bool marked = !waiting;
    waiting = marked; // Left for the next save.
    panel->UpdateSelection(2, 14);
    // The panel was built on the services of the running game, so it goes before the relaunch
    // replaces them.
    panel.reset();
    Relaunch();
    EXPECT_EQ(Storage().GetStorageData().UserData.TutorialProgressionData.DidOpenAmbitions, marked);
}

TEST_F(SkinSelection, BuyingASkinPaysOnceAndWearsIt) {
    UnlockSkinPanel unlock(*skins, Startup(), Storage(), Resolve<IRewardService>());
    // Empties the purse first, so that the amounts below are exact: 699 is one short of the price
    // of 700.
    Storage().Wallet().Take(CurrencyEnum::Gold, Gold());
    Storage().Wallet().Add(CurrencyEnum::Gold, 699);
    EXPECT_FALSE(unlock.CanAfford(Skin(2))) << "its button greys out";
    EXPECT_EQ(unlock.Unlock(Skin(2)), UnlockSkinPanel::Outcome::CannotAfford);
    EXPECT_FALSE(skins->IsUnlocked(Skin(2)));
    EXPECT_EQ(Gold(), 699);

    Storage().Wallet().Add(CurrencyEnum::Gold, 1);
    EXPECT_TRUE(unlock.CanAfford(Skin(2)));
    EXPECT_EQ(unlock.Unlock(Skin(2)), UnlockSkinPanel::Outcome::Bought);
    // 699 + 1 - 700 leaves nothing, so the next call, on a skin already owned, also shows that
    // wearing it needs no gold.
    EXPECT_EQ(Gold(), 0);
    EXPECT_TRUE(skins->IsUnlocked(Skin(2)));
    EXPECT_EQ(Startup().HeroSkin(), &Skin(2));

    EXPECT_EQ(unlock.Unlock(Skin(1)), UnlockSkinPanel::Outcome::Selected);
    EXPECT_EQ(Startup().HeroSkin(), &Skin(1));
    Relaunch();
    EXPECT_TRUE(Resolve<IHeroSkinsService>().IsUnlocked(Skin(2)));
}

using SkinShopContent = GameTest;

// Each skin that a hero does not start with can be bought with gold on the heroes screen.
TEST_F(SkinShopContent, EverySkinButTheDefaultIsForSaleInGold) {
    Launch();
    const auto& registry = *Content::Load<CharactersSkinRegistry>("heroes/registry/skins");
    const IHeroSkinsService& skins = Resolve<IHeroSkinsService>();
    for (const AssetRef<HeroData> hero : Content::Load<HeroesRegistry>("heroes/registry/heroes")->Heroes())
        for (const AssetRef<SkinData> skin : skins.GetAvailableSkins(*hero)) {
            // A default skin is owned from the start and so needs no product.
            if (registry.IsDefaultSkin(*skin)) continue;
            const AssetRef<GameProductData> product = skins.GetSkinPurchasableItem(*skin);
            ASSERT_TRUE(product) << skin->SkinId();
            EXPECT_EQ(product->Currency(), CurrencyEnum::Gold) << skin->SkinId();
            EXPECT_GT(product->Price(), 0) << skin->SkinId();
        }
}

// The registry keeps each hero's default apart from its other skins; the hero's skins are both, the default first.
TEST_F(SkinShopContent, AHerosSkinsAreItsDefaultAndThenTheOthersThatTheRegistryKeepsApart) {
    Launch();
    const auto& registry = *Content::Load<CharactersSkinRegistry>("heroes/registry/skins");
    const IHeroSkinsService& skins = Resolve<IHeroSkinsService>();
    for (const AssetRef<HeroData> hero : Content::Load<HeroesRegistry>("heroes/registry/heroes")->Heroes()) {
        SCOPED_TRACE(hero->CharacterId());
        const AssetRef<SkinData> standard = registry.GetDefaultSkin(*hero);
        std::vector<AssetRef<SkinData>> all = registry.GetAvailableSkins(*hero);
        // The default must be missing from the registry's list, or putting it in front below would
        // give it twice.
        EXPECT_EQ(std::ranges::count(all, standard), 0);
        all.insert(all.begin(), standard);
        EXPECT_EQ(skins.GetAvailableSkins(*hero), all);
    }
}

TEST_F(SkinSelection, ASkinForSaleWithoutItsProductFailsValidation) {
    // The tilde is a null in the content format: the skin is listed for sale, but with no product
    // behind it.
    WriteContent("unpriced", "{type: SkinShopData, purchasableItemDictionary: {heroes/orphan/diarySkin2: ~}}");
    EXPECT_THAT(Content::Validate(), testing::Contains(testing::HasSubstr("a skin for sale has no product")));
}

} // namespace
} // namespace dravelund
