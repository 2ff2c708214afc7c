#include "backends/stand_in.h"
#include "engine/content/content.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "meta/hero/mind_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/startup/hero_skins_service.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "ui/menu/shop/iap_product_registry.h"
#include "ui/menu/shop/iap_service.h"

namespace dravelund {
namespace {

class Store : public GameTest {
protected:
    Store() { Launch(); }

    static IapProductRegistry& Products() { return Resolve<IIapService>().ProductRegistry(); }
    static int Gold() { return StorageService::Instance().Wallet().Gold().Value(); }

    void Begin(IapProductData& product) {
        // The store initializes over some frames, and after a relaunch it has to do so again, so
        // each purchase waits for it first.
        RunUntil([] { return Resolve<IIapService>().IsInitialized.Value(); });
        // A success logs the gold held at that moment and not the amount gained, so the log shows
        // running totals.
        Resolve<IIapService>().Purchase(
            product, "store", [this] { Heard += ToText(Gold()) + " "; }, [this] { Heard += "failed "; });
        RunFrames(3);
    }

    void Answer(bool buy) {
        // The panel lives in the persistent scene, and it must be open already, which is why Begin
        // runs a few frames before it returns.
        const auto panel = Scenes::Persistent().Root().GetComponentInChildren<TestPurchasePanel>();
        panel->GetObject().Find(buy ? "Popup/Body/Buy" : "Popup/Close")->GetComponent<Button>()->OnClick.Raise();
        RunFrames(2);
    }

    std::string Heard;
};

TEST_F(Store, OnlyAConfirmedPurchasePaysAndTheFirstPaysDouble) {
    IapProductData& pack = *Products().SmallGoldProduct();
    Begin(pack);
    Answer(false);
    Begin(pack);
    // Begun while the one before still waits for its answer, so this one fails at once and the
    // answer below confirms the earlier one.
    Begin(pack);
    Answer(true);
    StandIn::SetMode("store", StandInMode::Fail);
    Begin(pack);
    EXPECT_EQ(TakeErrors().size(), 1u);

    Relaunch();
    Begin(*Products().SmallGoldProduct());
    Answer(true);
    // In order: the closed panel, the purchase begun on top of another, the first payment, the
    // failing store, and the payment after the relaunch. The total goes from 4000 to 6000, so the
    // later purchase pays 2000 and the double payment is not given again after a relaunch.
    EXPECT_EQ(Heard, "failed failed 4000 failed 6000 ");
}

TEST_F(Store, EveryProductHasAPriceAndCanBeGranted) {
    // The exact number keeps the loop below from passing on a list that is empty or cut short.
    ASSERT_EQ(Products().AllProducts.size(), 21u);
    for (const auto product : Products().AllProducts) {
        auto& startup = Resolve<IGameStartupService>();
        // A diary belongs to one hero, who is made the current one before it is bought.
        if (const auto diary = product.As<HeroDiaryProduct>()) startup.SetHero(*diary->Hero);
        // Set again in each round, because the hero may just have changed and the experience
        // product goes to the mind named here.
        Resolve<IapContext>().HeroMindForAmbitionExperienceProduct =
            &Resolve<IMindService>().GetHeroMind(*startup.Hero());
        Begin(*product);
        Answer(true);
        EXPECT_NE(product->Price(), "") << product->Id;
    }
    EXPECT_THAT(Heard, testing::Not(testing::HasSubstr("failed")));

    Relaunch();
    EXPECT_TRUE(Resolve<IMindService>()
                    .GetHeroMind(*Content::Load<HeroData>("heroes/blot/hero"))
                    .Ambitions.DidUnlockAllAmbitions());
}

TEST_F(Store, ADiaryDressesOnlyItsOwnHero) {
    auto& skins = Resolve<IHeroSkinsService>();
    const auto orphan = Content::Load<HeroData>("heroes/orphan/hero");
    const auto blot = Content::Load<HeroData>("heroes/blot/hero");
    Resolve<IGameStartupService>().SetHero(*orphan);
    // Read before the purchase, as the diary of another hero must leave it alone while still
    // unlocking its skin.
    const auto worn = skins.GetSelectedSkin(*orphan);

    Begin(*Products().GetHeroDiary(*blot));
    Answer(true);
    EXPECT_EQ(Resolve<IGameStartupService>().HeroSkin(), worn);
    EXPECT_TRUE(skins.IsUnlocked(*Products().GetHeroDiary(*blot)->Skin1()));

    Begin(*Products().GetHeroDiary(*orphan));
    Answer(true);
    EXPECT_EQ(Resolve<IGameStartupService>().HeroSkin(), Products().GetHeroDiary(*orphan)->Skin1());
    Relaunch();
    // The diary's skin is not just worn for the session: the relaunched game dresses the hero in
    // it again.
    EXPECT_EQ(Resolve<IGameStartupService>().HeroSkin()->SkinId(), "orphan_diary1");
    EXPECT_THAT(Heard, testing::Not(testing::HasSubstr("failed")));
}

} // namespace
} // namespace dravelund
