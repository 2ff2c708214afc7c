/*
 * Drives the hero selection panel and the unlock panel over the services of a launched game.
 * Previews arrive through an event that the fixture records, while the chosen hero is read from
 * the startup service, so the two can be told apart. Both panels work on the same storage, and a
 * relaunch shows what was really written to it.
 */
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
#include "shell/storage/records/storage_data.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "ui/menu/heroes/hero_selection.h"

namespace dravelund {
namespace {

// A new player's menu: the orphan alone is unlocked; the vareroz asks for ten soul upgrades and 1500 gold.
class HeroSelection : public GameTest {
protected:
    HeroSelection() {
        Launch();
        // Built after Launch because it takes resolved services; the listener is attached before
        // Setup so that a preview raised there is not missed.
        panel.emplace(Pool(), Resolve<IHeroSkinsService>(), Startup(), Storage());
        panel->PreviewChangedEvent.Subscribe(&Listener, [this](AssetRef<HeroData> hero) { Previewed = hero; });
        panel->Setup();
    }

    static const CharactersPool& Pool() { return *Content::Load<CharactersPool>("heroes/registry/pool"); }
    static HeroData& Hero(int idx) { return *Pool().Characters().at(idx); }
    static IGameStartupService& Startup() { return Resolve<IGameStartupService>(); }
    static IStorageService& Storage() { return Resolve<IStorageService>(); }
    // Empties the wallet before adding, so the balance ends at exactly this amount whatever was
    // there before.
    static void SetGold(int gold) {
        Storage().Wallet().Take(CurrencyEnum::Gold, Storage().Wallet().Gold().Value());
        Storage().Wallet().Add(CurrencyEnum::Gold, gold);
    }
    static void BuySoulUpgrades(int count) {
        for (int i = 0; i < count; ++i)
            Storage().StatUpgradeLevels().IncreaseUpgradeNumByCharacter(Hero(0).CharacterId());
    }
    UnlockHeroPanel Unlocker() {
        return {Storage(), *Content::Load<CharactersShopRegistry>("heroes/registry/shop"), Startup(),
                Resolve<IHeroSkinsService>(), Resolve<IRewardService>()};
    }

    std::optional<HeroSelectionPanel> panel;
    AssetRef<HeroData> Previewed;
    // Declared last and so destroyed first, before the panel and the reference that the handler
    // writes to.
    Owner Listener;
};

TEST_F(HeroSelection, ALockedHeroIsPreviewedButNeverChosen) {
    EXPECT_EQ(panel->Show(0), 0);
    panel->UpdateSelection(1, 0);
    EXPECT_EQ(Previewed, &Hero(1));
    EXPECT_EQ(Startup().Hero(), &Hero(0));

    panel->UpdateSelection(0, 0);
    EXPECT_EQ(Startup().HeroSkin(), Resolve<IHeroSkinsService>().GetSelectedSkin(Hero(0)));
    panel->UpdateSelection(9, 0);
    EXPECT_EQ(Previewed, &Hero(0));
}

TEST_F(HeroSelection, TheScrollHintGoesOnlyWithALaterScrollAwayFromTheFirstCard) {
    panel->Show(10);
    // The second argument is weighed against the 10 given to Show: 1 later is too soon, and 3
    // later counts for card 2 but not for card 0.
    panel->UpdateSelection(1, 11);
    panel->UpdateSelection(0, 13);
    EXPECT_TRUE(panel->IsScrollHintShown());
    panel->UpdateSelection(2, 13);
    EXPECT_FALSE(panel->IsScrollHintShown());
    EXPECT_TRUE(Storage().GetStorageData().UserData.TutorialProgressionData.DidScrollHeroes);
}

// Each such scroll writes the whole record, also once the hint has gone and onto a locked hero, which chooses nothing.
TEST_F(HeroSelection, EveryLaterScrollAwayFromTheFirstCardSavesTheRecord) {
    panel->Show(10);
    panel->UpdateSelection(1, 13);
    ASSERT_FALSE(panel->IsScrollHintShown());
    RunSeconds(1); // The first scroll's save is written.
    bool& waiting = Storage().GetStorageData().UserData.TutorialProgressionData.DidOpenAmbitions;
    // Flipped, not set to true, so the change shows whatever the flag held. It is kept by value
    // because the reference belongs to the record from before the relaunch.
    const bool marked = !waiting;
    waiting = marked; // Left for the next save.
    panel->UpdateSelection(1, 14);
    // The panel was built on the services that the relaunch replaces, so it goes first.
    panel.reset();
    Relaunch();
    EXPECT_EQ(Storage().GetStorageData().UserData.TutorialProgressionData.DidOpenAmbitions, marked);
}

TEST_F(HeroSelection, AHeroIsBoughtWithGoldOnceTheSoulLevelIsReached) {
    UnlockHeroPanel unlock = Unlocker();
    BuySoulUpgrades(9);
    EXPECT_FALSE(unlock.Show(Hero(1))->CanUnlock);
    BuySoulUpgrades(1);
    // Show has to run again after the tenth upgrade: it works out CanUnlock anew, and it tells
    // Unlock, which takes no argument, which hero is meant.
    ASSERT_TRUE(unlock.Show(Hero(1))->CanUnlock);

    SetGold(1499);
    EXPECT_EQ(unlock.Unlock(), UnlockHeroPanel::Outcome::CannotAfford);
    EXPECT_FALSE(Storage().HeroesProvider().IsUnlocked(Hero(1).CharacterId()));

    SetGold(2000);
    EXPECT_EQ(unlock.Unlock(), UnlockHeroPanel::Outcome::Unlocked);
    EXPECT_EQ(Storage().Wallet().Gold().Value(), 500);
    // The wallet is refilled so that a second charge of 1500 would show.
    SetGold(2000);
    EXPECT_EQ(unlock.Unlock(), UnlockHeroPanel::Outcome::Nothing);
    EXPECT_EQ(Storage().Wallet().Gold().Value(), 2000);
    EXPECT_EQ(Startup().Hero(), &Hero(1));
    // No save is asked for here: the purchase and the choice of the new hero must have been stored
    // by Unlock itself.
    Relaunch();
    EXPECT_TRUE(Resolve<IStorageService>().HeroesProvider().IsUnlocked(Hero(1).CharacterId()));
    EXPECT_EQ(Resolve<IGameStartupService>().Hero(), &Hero(1));
}

} // namespace
} // namespace dravelund
