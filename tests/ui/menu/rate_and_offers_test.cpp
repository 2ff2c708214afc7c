/*
 * Checks when the menu asks for a rating, which offer it shows on entry, and what becomes of
 * purchases and pointing hands whose surroundings change. The choosing rules are run through
 * tables of cases, and the windows are then driven in a launched game. Most entry tests write the
 * player's record, save it and relaunch, because the menu picks its offer as it comes up and a
 * relaunch keeps only what was saved. The overlay lock links the windows: an open one holds it,
 * and closing must free it.
 */
#include "backends/store.h"
#include "backends/store_review.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "engine/base/date_time.h"
#include "engine/content/content.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/hero_mind.h"
#include "meta/hero/mind_service.h"
#include "meta/rewards/reward_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "shell/widgets/popup_panel_view.h"
#include "support/game_test.h"
#include "ui/menu/chronology/chronology_screen.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/offers/offer_popups.h"
#include "ui/menu/rate/rate_us.h"
#include "ui/menu/rate/rate_us_popup.h"
#include "ui/menu/shop/iap_service.h"
#include "ui/menu/shop/products.h"
#include "ui/menu/tutorial/content_presentation_service.h"
#include "ui/menu/tutorial/tutorial_hand_pointer.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RatePrompt : public GameTest {
protected:
    void SetUp() override {
        Launch();
        RunSeconds(1);
    }

    static IStorageService& Storage() { return Scenes::Persistent().Services()->Resolve<IStorageService>(); }
    static IRateUsService& Rate() { return Resolve<IRateUsService>(); }
    // The latest showing's: each showing makes its own.
    static Ref<RateUsPopup> Popup() {
        // Takes the last one found as the newest. Prompts that were put away stay in the scene and
        // are found too, so there may be several; with none, the result is null.
        const std::vector<Ref<RateUsPopup>> popups = Scenes::FindAll<RateUsPopup>();
        return popups.empty() ? nullptr : popups.back();
    }
    static void Press(const Ref<RateUsPopup>& popup, const std::string& path) {
        popup->GetObject().Find(path)->GetComponent<Button>()->OnClick.Raise();
    }
};

TEST_F(RatePrompt, ShowsAfterFiveRunsAndAtMostThreeTimesADayApart) {
    struct Case {
        int games;
        bool shown;
        double hoursAgo;
        int impressions;
        bool rated;
        bool expected;
    };
    // Each case isolates one rule. Four runs are too few and five are enough; 23.9 hours since the
    // last showing is too soon and 24 is enough. After three showings even 72 hours don't help,
    // and a rated game is not asked about again.
    for (const Case c :
         {Case{4, false, 0, 0, false, false}, Case{5, false, 0, 0, false, true}, Case{5, true, 23.9, 1, false, false},
          Case{5, true, 24, 1, false, true}, Case{9, true, 48, 2, false, true}, Case{9, true, 72, 3, false, false},
          Case{9, false, 0, 0, true, false}}) {
        Storage().User().Data().GamesStarted = c.games;
        RateProvider& rate = Storage().Rate();
        rate.SetRateUsPopupShowed(c.shown);
        // The time is set back from the present, so by the time CanRate looks at the clock at
        // least the given hours have passed. This keeps the 24-hour case on the accepted side.
        rate.SetLastShowTime(DateTime::Now() - TimeSpan::FromHours(c.hoursAgo));
        rate.SetImpressionsCount(c.impressions);
        rate.SetIsAppRated(c.rated);
        EXPECT_EQ(Rate().CanRate(), c.expected)
            << c.games << " runs, " << c.impressions << " showings, " << c.hoursAgo << " h ago";
    }
}

TEST_F(RatePrompt, FourStarsRateThePaidGameAndThreeOnlyRateIt) {
    // The order matters: both passes share one game, so the showings add up. Three stars make the
    // first showing (3 - 2 = 1) and four stars the second (4 - 2 = 2). The rated mark left by the
    // first pass is cleared at the start of the next.
    for (const int stars : {3, 4}) {
        Storage().Rate().SetIsAppRated(false);
        const int keys = Storage().Wallet().Keys().Value();
        Rate().Rate();
        // No time has run since Rate was called, so the showing is counted at once and not when
        // the prompt appears.
        EXPECT_EQ(Storage().Rate().ImpressionsCount(), stars - 2) << "counted before it shows";
        RunSeconds(1.5);
        const Ref<RateUsPopup> popup = Popup();
        ASSERT_TRUE(popup);
        EXPECT_TRUE(Resolve<MainMenuContext>().OverlayNotificationLock().Value());
        EXPECT_FALSE(popup->GetObject().Find("Popup/Body/Rate")->GetComponent<Button>()->Interactable())
            << "sent with no star";
        // The last star lit, then a lower one: the count comes down.
        Press(popup, "Popup/Body/Stars/Five");
        // Stars count from one and the array from zero, so 3 picks "Three" at index 2.
        Press(popup, std::array{"Popup/Body/Stars/One", "Popup/Body/Stars/Two", "Popup/Body/Stars/Three",
                                "Popup/Body/Stars/Four"}[stars - 1]);
        Press(popup, "Popup/Body/Rate");
        RunSeconds(1);
        EXPECT_TRUE(Storage().Rate().IsAppRated());
        EXPECT_EQ(Storage().Rate().AppRate(), stars);
        // Four stars bring five keys and three bring none. The keys are compared with the balance
        // before the prompt, as they carry over between passes.
        EXPECT_EQ(Storage().Wallet().Keys().Value() - keys, stars >= 4 ? 5 : 0);
        EXPECT_FALSE(Rate().CanRate());
        if (stars >= 4) Resolve<MainMenuContext>().DisableNotificationLock(); // The reward screen's.
    }
}

TEST_F(RatePrompt, NotNowFreesTheLockAndLeavesTheGameUnrated) {
    Rate().Rate();
    RunSeconds(1.5);
    Press(Popup(), "Popup/Body/NotNow");
    // The lock must be free within two frames of the press, sooner than the full second that other
    // tests allow for closing.
    RunFrames(2);
    EXPECT_FALSE(Storage().Rate().IsAppRated());
    EXPECT_FALSE(Resolve<MainMenuContext>().OverlayNotificationLock().Value());
}

// A prompt built apart from the menu's, on a view model that the test holds.
TEST_F(RatePrompt, TheEndedMenuLeavesThePopupDeafToTheViewModel) {
    // Hands out the same view model at each call, so that the test can show the very one the
    // service works with. It is declared before the service and therefore outlives it.
    struct OneViewModel : IFactory<RateUsViewModel> {
        RateUsViewModel& Create() override { return Model; }
        RateUsViewModel Model;
    } models;
    // Only the factory of view models is the test's own; everything else comes from the running
    // menu.
    RateUsService service(Resolve<RateUsConfig>(), models, Resolve<IViewFactory<RateUsViewModel>>(), Storage(),
                          Resolve<IAnalyticsService>(), Resolve<IRewardService>(), Resolve<MainMenuContext>(),
                          Resolve<IStoreReviewBackend>());
    service.Rate();
    RunSeconds(1.5);
    Press(Popup(), "Popup/Body/NotNow");
    RunSeconds(1);
    GameObject& root = *Popup()->GetObject().Find("Popup");
    // The prompt has to be closed first. Otherwise the last check couldn't tell a prompt that
    // ignored Show from one that was open anyway.
    ASSERT_FALSE(root.ActiveInHierarchy());
    // Disposing of the service must cut the prompt off from the model, which is still alive and is
    // asked to show itself next.
    service.Dispose();
    models.Model.Show();
    RunFrames(2);
    EXPECT_FALSE(root.ActiveInHierarchy());
}

// Each showing makes its own prompt; the one that was put away stays closed when the next shows.
TEST_F(RatePrompt, EachShowingMakesItsOwnPrompt) {
    Rate().Rate();
    RunSeconds(1.5);
    const Ref<RateUsPopup> first = Popup();
    Press(first, "Popup/Body/NotNow");
    RunSeconds(1);
    Rate().Rate();
    RunSeconds(1.5);
    // The first prompt still exists next to the second, which is why both are looked at below: the
    // old one must stay inactive while the new one shows.
    ASSERT_EQ(Scenes::FindAll<RateUsPopup>().size(), 2U);
    EXPECT_FALSE(first->GetObject().Find("Popup")->ActiveInHierarchy());
    EXPECT_TRUE(Popup()->GetObject().Find("Popup")->ActiveInHierarchy());
}

TEST(OfferRotation, ChoosesTheFirstThatApplies) {
    struct Case {
        int games, counter;
        bool community, music, newcomer, midas, noAds;
        MenuOffer expected;
    };
    // The seventh run brings the community message even though the newcomer offer applies; the
    // sixth brings the newcomer offer. At eleven runs, with the community message seen, it is the
    // music. At five runs the counter decides: 1 gives Midas ahead of the newcomer offer, 0
    // without a newcomer offer gives ad removal. With Midas bought, counter 1 falls to ad removal
    // as well, and with everything had or seen nothing is left.
    for (const Case c : {Case{7, 0, false, false, true, false, false, MenuOffer::JoinCommunity},
                         Case{6, 0, false, false, true, false, false, MenuOffer::Newcomer},
                         Case{11, 0, true, false, true, false, false, MenuOffer::Music},
                         Case{5, 1, false, false, true, false, false, MenuOffer::Midas},
                         Case{5, 0, false, false, false, false, false, MenuOffer::DisableAds},
                         Case{5, 1, false, false, false, true, false, MenuOffer::DisableAds},
                         Case{12, 1, true, true, false, true, true, MenuOffer::None}}) {
        // A new record for each case, so no mark carries over. Whether the newcomer offer applies
        // isn't read from the record but passed in separately.
        UserData user;
        user.GamesStarted = c.games;
        user.IapStorageData.OfferShowCounter = c.counter;
        user.TutorialProgressionData.DidShowJoinCommunityMessage = c.community;
        user.TutorialProgressionData.DidShowMusicMessage = c.music;
        user.IapStorageData.DidBuyMidas = c.midas;
        user.IapStorageData.DidBuyDisableAds = c.noAds;
        EXPECT_EQ(ChooseOffer(user, c.newcomer), c.expected) << c.games << " runs, counter " << c.counter;
    }
}

// What the rotation opens holds the overlay lock until the player closes it.
class OfferPresentation : public GameTest {
protected:
    static IStorageService& Storage() { return Scenes::Persistent().Services()->Resolve<IStorageService>(); }
    static MainMenuContext& Context() { return Resolve<MainMenuContext>(); }
};

TEST_F(OfferPresentation, TheChosenWindowOpensAndFreesTheLockAsItCloses) {
    // The window and its closing are kept as functions, since each case relaunches the game: the
    // context must be looked up after that, not when the table is built.
    struct Case {
        int games, counter;
        const char* window;
        std::function<GameObject&()> object;
        std::function<void()> close;
    };
    const Case cases[] = {
        {7, 0, "the community pop-up", []() -> GameObject& { return Context().JoinCommunityPopup().GetObject(); },
         [] { Context().JoinCommunityPopup().Close(); }},
        {11, 0, "the music pop-up", []() -> GameObject& { return Context().MusicPopup().GetObject(); },
         [] { Context().MusicPopup().Close(); }},
        {5, 1, "the Midas offer", []() -> GameObject& { return Context().MidasOfferPanel().GetObject(); },
         [] { Context().MidasOfferPanel().Close(); }},
        {5, 0, "the ad removal offer", []() -> GameObject& { return Context().DisableAdsOfferPanel().GetObject(); },
         [] { Context().DisableAdsOfferPanel().Close(); }},
    };
    for (const Case& c : cases) {
        Launch();
        UserData& user = Storage().User().Data();
        user.GamesStarted = c.games;
        user.IapStorageData.OfferShowCounter = c.counter;
        // The community message counts as seen except in the case that expects it. At eleven runs
        // this leaves the way open for the music pop-up.
        user.TutorialProgressionData.DidShowJoinCommunityMessage = c.games != 7;
        // Set to the present, the time is already due when the relaunched menu looks at it.
        user.IapStorageData.NextOfferShowTime = DateTime::UtcNow();
        Storage().Rate().SetIsAppRated(true); // No rating prompt before it.
        // The record has to be written before the relaunch, or the menu would come up without
        // these values.
        Storage().SaveAll();
        Relaunch();
        RunSeconds(3);
        EXPECT_TRUE(c.object().ActiveInHierarchy()) << c.window;
        EXPECT_TRUE(Context().OverlayNotificationLock().Value()) << c.window;
        c.close();
        RunSeconds(1);
        EXPECT_FALSE(Context().OverlayNotificationLock().Value()) << c.window << " kept the lock";
        // Each showing moves the counter on by one, from 0 to 1 or from 1 to 2. The record is
        // fetched again because the relaunch came after the reference above was taken.
        EXPECT_EQ(Storage().User().Data().IapStorageData.OfferShowCounter, c.counter + 1) << c.window;
    }
}

// The rotation marks what it showed in the record and leaves the writing to the next save.
TEST_F(OfferPresentation, TheRotationsMarksReachTheFileOnlyWithTheNextSave) {
    Launch();
    UserData& user = Storage().User().Data();
    user.GamesStarted = 7;
    user.IapStorageData.NextOfferShowTime = DateTime::UtcNow();
    Storage().Rate().SetIsAppRated(true);
    Storage().SaveAll();
    Relaunch();
    RunSeconds(3);
    ASSERT_TRUE(Context().JoinCommunityPopup().GetObject().ActiveInHierarchy());
    // Read through the storage again after the relaunch. These are the marks in memory; nothing
    // has saved them yet.
    const UserData& marked = Storage().User().Data();
    EXPECT_TRUE(marked.TutorialProgressionData.DidShowJoinCommunityMessage);
    EXPECT_EQ(marked.IapStorageData.OfferShowCounter, 1);
    EXPECT_GT(marked.IapStorageData.NextOfferShowTime, DateTime::UtcNow());
    // Relaunching without a save drops the marks: the message counts as unseen and the counter is
    // back at 0, as they were in the last save.
    Relaunch();
    const UserData& unsaved = Storage().User().Data();
    EXPECT_FALSE(unsaved.TutorialProgressionData.DidShowJoinCommunityMessage);
    EXPECT_EQ(unsaved.IapStorageData.OfferShowCounter, 0);
}

// The store may answer after the offer that asked it is gone, as when a run has begun meanwhile: the product is
// granted, and the offer's own answer is not run.
TEST_F(OfferPresentation, APurchaseThatEndsAfterItsOfferIsGoneIsStillGranted) {
    Launch();
    // A bare owner stands in for the offer. The purchase ties its answers to this owner, so
    // destroying it is the same as the offer going away.
    auto offer = std::make_unique<Owner>();
    bool answered = false;
    // Both answers set the same flag, so the test fails whether success or failure is reported to
    // the vanished offer.
    Resolve<IIapService>().PurchaseFor(
        *offer, *Content::Load<IapProductData>("shop/products/midas"), "offer", [&] { answered = true; },
        [&] { answered = true; });
    RunFrames(2);
    // The owner goes while the store is still waiting for the player, and only then is Buy
    // pressed.
    offer.reset();
    const Ref<TestPurchasePanel> store = Scenes::FindFirst<TestPurchasePanel>();
    ASSERT_TRUE(store);
    store->GetObject().Find("Popup/Body/Buy")->GetComponent<Button>()->OnClick.Raise();
    RunSeconds(1);
    EXPECT_TRUE(Storage().User().Data().IapStorageData.DidBuyMidas);
    EXPECT_FALSE(answered);
}

TEST_F(OfferPresentation, AReachedAmbitionIsAnnouncedOnEntryInsteadOfAnOffer) {
    Launch();
    HeroMind& mind = Scenes::Persistent().Services()->Resolve<IMindService>().GetHeroMind(
        *Content::Load<HeroData>("heroes/orphan/hero"));
    // 35 points are enough to reach the stage that the card names below.
    mind.Ambitions.AddExperience(35);
    UserData& user = Storage().User().Data();
    // Seven runs with the time due would bring the community pop-up, as in the tests above, so its
    // absence here is the card's doing. The scene is loaded again within the same launch, so no
    // save is needed.
    user.GamesStarted = 7;
    user.IapStorageData.NextOfferShowTime = DateTime::UtcNow();
    Storage().Rate().SetIsAppRated(true);
    // Back from the run in which the stage was reached.
    Scenes::Load("scenes/main_menu");
    RunSeconds(3);
    const Ref<AmbitionReachedPanelView> card = Scenes::FindFirst<AmbitionReachedPanelView>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->GetObject().Find("Panel/Stage")->GetComponent<Label>()->PlainText(), "Kindling");
    EXPECT_FALSE(Context().OverlayNotificationLock().Value()) << "the card takes no lock";
    EXPECT_FALSE(Context().JoinCommunityPopup().GetObject().ActiveInHierarchy()) << "an offer on the same visit";
}

// The pointing hand, shown over the hub.
class HandPointer : public GameTest {
protected:
    void SetUp() override { Launch(); }

    // The same transform fills all three places, which ties the hand to a single object of the
    // hub.
    static SimpleHandPointerShowConfig On(const std::string& path) {
        Transform& point = Scenes::Active().Root().Find(path)->GetTransform();
        return {1, Ref<Transform>(&point), Ref<Transform>(&point), Ref<Transform>(&point)};
    }
    static std::size_t Hands() { return Scenes::FindAll<TutorialHandView>().size(); }
};

TEST_F(HandPointer, AHiddenHandIsReusedFirstAndAnUnknownOneIsRefused) {
    auto& hands = Scenes::Persistent().Services()->Resolve<ITutorialHandPointerService>();
    const SimpleHandPointerShowConfig a = On("Canvas/hub/Root/Safe/Play/Button");
    const SimpleHandPointerShowConfig b = On("Canvas/hub/Root/Safe/Top/Settings");
    const SimpleHandPointerShowConfig c = On("Canvas/hub/Root/Safe/Buttons/Row/Legend");
    hands.ShowHandPointer(a);
    hands.ShowHandPointer(b);
    hands.HideHandPointer(a);
    hands.ShowHandPointer(c);
    RunSeconds(0.5);
    // Three showings but only two hands: the one hidden for the first target is taken up again for
    // the third, while the second keeps its own.
    EXPECT_EQ(Hands(), 2u);
    // Looking below the third target's root shows that the reused hand was moved there.
    const Ref<TutorialHandView> onLegend = c.Root()->GetObject().GetComponentInChildren<TutorialHandView>();
    ASSERT_TRUE(onLegend);
    // Showing and hiding switch the "Hand" child, while the view above it remains, so the child is
    // what has to be checked.
    EXPECT_TRUE(onLegend->GetObject().Find("Hand")->ActiveSelf());

    hands.HideHandPointer(a);
    // The first target no longer has a hand, so hiding it again must log exactly one error. Taking
    // the errors also shows that the call reports the problem instead of throwing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("TutorialHand not found")));
    hands.HideHandPointer(c);
    EXPECT_FALSE(onLegend->GetObject().Find("Hand")->ActiveSelf());
}

} // namespace
} // namespace dravelund
