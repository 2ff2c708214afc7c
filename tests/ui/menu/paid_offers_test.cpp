/*
 * Plays the main menu's paid offers from the press of a button to the granted reward, with a
 * launched game behind every test but the first. The fixture records each list of rewards that is
 * put up for presentation. A test writes the player's record, opens a window or shop entry,
 * presses its buttons and answers the test purchase panel, then reads the record, the wallet and
 * the recorded lists. Time passes only where a test runs frames or seconds, so each wait decides
 * which stage of an opening, a sale or an animation is being looked at. The remaining tests turn
 * the screen or sample frames to check where animated parts stand.
 */
#include "backends/store.h"
#include "core/utils/instantiator.h"
#include "engine/content/content.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "meta/daily/daily_shop_reward_service.h"
#include "meta/rewards/reward_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/hero_records.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "ui/menu/host/main_menu_view_model.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/offers/book_offers.h"
#include "ui/menu/offers/eye_of_true_sight_animation.h"
#include "ui/menu/offers/new_player_timed_combo.h"
#include "ui/menu/offers/offer_popups.h"
#include "ui/menu/offers/shop_offer_views.h"
#include "ui/menu/rewards/reward_screen.h"
#include "ui/menu/shop/timed_iap_product_view.h"

namespace dravelund {
namespace {

// Hours are not folded into days: 48 hours reads "48:00:00", and 47 * 3600 + 59 * 60 + 59 = 172799
// seconds, one second less, reads "47:59:59". An empty span keeps its two digits in each place.
TEST(OfferCountdown, CountsWholeHoursPastADay) {
    EXPECT_EQ(TimedIapProductView::TimerText(TimeSpan::FromHours(48)), "48:00:00");
    EXPECT_EQ(TimedIapProductView::TimerText(TimeSpan::FromSeconds(47 * 3600 + 59 * 60 + 59)), "47:59:59");
    EXPECT_EQ(TimedIapProductView::TimerText(TimeSpan()), "00:00:00");
}

class PaidOffers : public GameTest {
protected:
    void SetUp() override {
        Launch();
        RunSeconds(1);
        // The subscription is made after the launch and its first second, so Presented holds only
        // what is requested from here on.
        Resolve<RewardViewModel>().OnRewardsRequestedEvent.Subscribe(
            this, [this](const std::vector<BaseReward>& rewards) { Presented.push_back(rewards); });
    }

    static UserData& User() { return Resolve<IStorageService>().User().Data(); }
    static MainMenuContext& Context() { return Resolve<MainMenuContext>(); }

    // Puts a fresh copy of the template under the menu's root canvas, so that a shop entry can be
    // tried without opening the shop around it.
    template <class T>
    static Ref<T> Open(const std::string& address) {
        return Instantiator::Instance().Instantiate(Ref<T>(LoadTemplate<T>(address)),
                                                    &Context().RootCanvas().GetTransform());
    }
    // The path must exist below the component's object, as the result is dereferenced at once.
    static GameObject& Find(const Component& component, std::string_view path) {
        return *component.GetObject().Find(std::string(path));
    }
    // Raises the click event itself instead of sending a tap through the screen, so it doesn't
    // depend on what lies over the button.
    static void Press(const Component& component, std::string_view path) {
        Find(component, path).GetComponent<Button>()->OnClick.Raise();
    }
    // The stand-in store asks before it sells.
    void AnswerStore(bool buy) {
        // The panel may take some frames to come up after Buy is pressed, so its arrival is
        // awaited. The half second after the answer lets it travel back to the offer before the
        // caller checks anything.
        RunUntil([] { return bool(Scenes::FindFirst<TestPurchasePanel>()); });
        Press(*Scenes::FindFirst<TestPurchasePanel>(), buy ? "Popup/Body/Buy" : "Popup/Close");
        RunSeconds(0.5);
    }

    // One entry for each request, in order: the outer size tells how often rewards were presented,
    // the inner list what was in each presentation.
    std::vector<std::vector<BaseReward>> Presented;
};

TEST_F(PaidOffers, TheCombosRewardsArePresentedOnceWhetherTheHubOrTheShopHearsOfThePurchase) {
    User().GamesStarted = 3;
    User().TutorialProgressionData.MindUnlocked = true;
    Resolve<MainMenuViewModel>().UnlockNewcomersOffer();
    RunFrames(2);
    const Ref<NewPlayerTimedComboView> countdown = Scenes::FindFirst<NewPlayerTimedComboView>();
    ASSERT_TRUE(countdown);
    // The shop's entry is opened before the purchase, so that it and the hub's countdown are both
    // there to hear of it. If each presented the rewards, Presented would end with two lists
    // instead of one.
    const Ref<NewcomerShopOfferView> entry = Open<NewcomerShopOfferView>("ui/menu/offers/newcomer_entry");
    RunFrames(2);

    // A purchase cancelled at the store closes the offer and grants nothing.
    Press(*countdown, "Button");
    RunSeconds(1);
    Press(Context().NewcomerOfferPanel(), "Popup/Body/Buy");
    AnswerStore(false);
    EXPECT_FALSE(User().IapStorageData.DidBuyNewPlayerCombo);
    EXPECT_TRUE(Presented.empty());
    // The reference turns false once its object is gone, so this says that a cancelled purchase
    // leaves the countdown standing for the second try below.
    EXPECT_TRUE(countdown);

    Press(*countdown, "Button");
    RunSeconds(1);
    Press(Context().NewcomerOfferPanel(), "Popup/Body/Buy");
    AnswerStore(true);
    // Both sizes are asserted, not merely expected, because the lines below index into the lists.
    ASSERT_EQ(Presented.size(), 1u);
    ASSERT_EQ(Presented[0].size(), 3u);
    // The order counts as well as the content: the product first, then the hero, then 5000 of
    // currency. std::get throws if a place holds another kind of reward.
    EXPECT_TRUE(std::holds_alternative<PurchaseIapProductReward>(Presented[0][0]));
    EXPECT_EQ(std::get<UnlockedHeroReward>(Presented[0][1]).Hero->CharacterId(), "vareroz");
    EXPECT_EQ(std::get<CurrencyReward>(Presented[0][2]).Value, 5000);
    // The two views end differently: the countdown is removed, while the shop's entry stays and
    // shows its bought side.
    EXPECT_FALSE(countdown);
    EXPECT_TRUE(Find(*entry, "Bought").ActiveSelf());
}

TEST_F(PaidOffers, TheHandOfMidasFliesInAsTheComboOpensAndAgainAfterATurn) {
    User().GamesStarted = 3;
    User().TutorialProgressionData.MindUnlocked = true;
    Resolve<MainMenuViewModel>().UnlockNewcomersOffer();
    RunFrames(2);
    Press(*Scenes::FindFirst<NewPlayerTimedComboView>(), "Button");
    const NewcomerProductPanel& panel = Context().NewcomerOfferPanel();
    // How far the hand is from a mark of the picture.
    const auto from = [&](std::string_view mark) {
        // Only the distance across the picture counts, so a difference in depth between hand and
        // mark is dropped.
        const Vec3 apart = Find(panel, "Popup/Body/Picture/Hand").GetTransform().Position() -
                           Find(panel, "Popup/Body/Picture/" + std::string(mark)).GetTransform().Position();
        return Length(Vec2(apart.x, apart.y));
    };
    // Half a second in, the hand must still be at its start; after 0.5 + 1.5 = 2 seconds it must
    // have arrived. The same two waits are repeated after the turn.
    RunSeconds(0.5);
    EXPECT_LT(from("HandStart"), 0.1f);
    RunSeconds(1.5);
    EXPECT_LT(from("HandEnd"), 0.1f);

    // Swapping height and width turns the screen while the offer is open and the hand already
    // rests at its end.
    Screen::SetWindowSize({Screen::Height(), Screen::Width()});
    RunSeconds(0.5);
    EXPECT_LT(from("HandStart"), 0.1f) << "a turn sends the hand back to its start";
    RunSeconds(1.5);
    EXPECT_LT(from("HandEnd"), 0.1f);
}

TEST_F(PaidOffers, TheCountdownGoesQuietlyOnceTheComboIsHadElsewhereOrItsHeroIsUnlocked) {
    User().GamesStarted = 3;
    User().TutorialProgressionData.MindUnlocked = true;
    Resolve<MainMenuViewModel>().UnlockNewcomersOffer();
    RunFrames(2);
    Ref<NewPlayerTimedComboView> countdown = Scenes::FindFirst<NewPlayerTimedComboView>();
    ASSERT_TRUE(countdown);
    // The purchase is marked in the record without going through the store, so the countdown has
    // to leave with no rewards presented.
    User().IapStorageData.SetDidBuyNewPlayerCombo();
    RunFrames();
    EXPECT_FALSE(countdown);
    EXPECT_TRUE(Presented.empty());

    User().IapStorageData.DidBuyNewPlayerCombo = false;
    // Taking the property to false and back makes sure that it changes to true again, which brings
    // up a new countdown for the second half.
    MainMenuViewModel::CanCreateNewcomersOfferProduct.SetValue(false);
    MainMenuViewModel::CanCreateNewcomersOfferProduct.SetValue(true);
    RunFrames(2);
    countdown = Scenes::FindFirst<NewPlayerTimedComboView>();
    ASSERT_TRUE(countdown);
    Resolve<IStorageService>().HeroesProvider().GetHeroData("vareroz")->IsUnlocked = true;
    // The hero is unlocked by a plain assignment to its record. Switching the countdown off and on
    // gives it a new activation in which to find that out.
    countdown->GetObject().SetActive(false);
    countdown->GetObject().SetActive(true);
    RunFrames();
    EXPECT_FALSE(countdown);
}

TEST_F(PaidOffers, BuyingAdRemovalMakesTheDaysRewardsClaimableAllAtOnce) {
    auto& daily = Resolve<IDailyShopRewardService>();
    daily.OnClaimAll(); // Taken for today already.
    // With today's rewards claimed and availability checked again, the test starts with nothing to
    // claim. That is why the button must be dead before the purchase.
    daily.CheckAvailability();
    User().GamesStarted = 3;
    const Ref<DisableAdsShopOfferView> entry = Open<DisableAdsShopOfferView>("ui/menu/offers/no_ads_entry");
    RunFrames(2);
    entry->Setup();
    const Ref<Button> claimAll = Find(*entry, "Bought/ClaimAll").GetComponent<Button>();
    EXPECT_FALSE(claimAll->Interactable());

    Press(*entry, "Buy");
    RunSeconds(1);
    Press(Context().DisableAdsOfferPanel(), "Popup/Body/Buy");
    AnswerStore(true);
    ASSERT_EQ(Presented.size(), 0u); // The eye is a reward of its own.
    EXPECT_TRUE(User().IapStorageData.DidBuyDisableAds);
    EXPECT_TRUE(Find(*entry, "Bought").ActiveSelf());
    // The day's rewards were already taken at the start, so it is the purchase that makes them
    // claimable again.
    ASSERT_TRUE(claimAll->Interactable());

    // The balance is read before the claim, so that the three keys are measured as a difference.
    // No frame runs between the click and the checks up to the timer's first reading: the grant,
    // the presentation and the button's locking must be done within the click itself.
    const int keys = Resolve<IStorageService>().Wallet().Keys().Value();
    claimAll->OnClick.Raise();
    ASSERT_EQ(Presented.size(), 1u);
    ASSERT_EQ(Presented[0].size(), 3u);
    EXPECT_EQ(std::get<CurrencyReward>(Presented[0][0]).Currency, CurrencyEnum::Key);
    EXPECT_TRUE(std::holds_alternative<BookReward>(Presented[0][1]));
    EXPECT_EQ(std::get<CurrencyReward>(Presented[0][2]).Currency, CurrencyEnum::Gold);
    EXPECT_EQ(Resolve<IStorageService>().Wallet().Keys().Value(), keys + 3);
    EXPECT_FALSE(claimAll->Interactable());
    const Label& timer = *Find(*entry, "Bought/Timer").GetComponent<Label>();
    EXPECT_EQ(timer.Text(), "24:00:00");
    // The extra hundredth carries the wait just past a whole second, so the text has stepped from
    // "24:00:00" to "23:59:59".
    RunSeconds(1.01);
    EXPECT_EQ(timer.Text(), "23:59:59");

    // A second claim on the same day gives nothing.
    claimAll->OnClick.Raise();
    // The event is raised although the button is no longer interactable, so the refusal must come
    // from what handles the click.
    EXPECT_EQ(Presented.size(), 1u);
}

TEST_F(PaidOffers, TheComboOfMidasOffersItsGoldAndTheStoredBonus) {
    User().IapStorageData.MidasAdditionalValue = 250;
    MidasOfferPanelView& midas = Context().MidasOfferPanel();
    midas.Open();
    RunSeconds(1);
    // The stored 250 comes on top of the offer's own 10000, giving 10250. The bonus is written
    // before the panel opens.
    EXPECT_EQ(midas.ComboGold(), 10250);
    EXPECT_TRUE(Context().OverlayNotificationLock().Value());
    midas.Close();
    RunSeconds(1);
    EXPECT_FALSE(Context().OverlayNotificationLock().Value());
}

TEST_F(PaidOffers, AHerosDiaryShowsItsAmbitionsAndGivesTheirRewardsWithBothOutfits) {
    const Ref<HeroDiaryOfferView> diary = Open<HeroDiaryOfferView>("ui/menu/offers/hero_diary");
    RunFrames(2);
    diary->Setup(*Content::Load<HeroData>("heroes/vareroz/hero"));
    RunFrames(2);
    EXPECT_EQ(Find(*diary, "Buy/Label").GetComponent<Label>()->Text(), "7.99 USD");
    EXPECT_EQ(Find(*diary, "Rewards/A").GetComponent<Image>()->GetSprite()->Address(),
              "art/icons/ambitions/vareroz_boots");
    EXPECT_FALSE(Find(*diary, "Try").ActiveSelf());
    // A counter instead of a flag, so that an event raised twice for one purchase would be
    // noticed.
    int bought = 0;
    diary->BoughtEvent.Subscribe(this, [&bought] { ++bought; });

    Press(*diary, "Buy");
    AnswerStore(true);
    EXPECT_EQ(bought, 1);
    ASSERT_EQ(Presented.size(), 1u);
    ASSERT_EQ(Presented[0].size(), 3u);
    // The two outfits come second and third in the list, in this order.
    EXPECT_EQ(std::get<UnlockSkinReward>(Presented[0][1]).SkinData->Address(), "heroes/vareroz/diarySkin1");
    EXPECT_EQ(std::get<UnlockSkinReward>(Presented[0][2]).SkinData->Address(), "heroes/vareroz/diarySkin2");
    EXPECT_THAT(User().IapStorageData.BoughtDiaries, testing::ElementsAre("vareroz"));
}

// The window that holds the offer sizes it only after it opens, and a turn sizes it again: the diary keeps to its own
// place beside the outfits and is never hidden behind them.
TEST_F(PaidOffers, AHerosDiaryStandsClearOfItsOutfitsWhenItsWindowSizesIt) {
    const Ref<HeroDiaryOfferView> diary = Open<HeroDiaryOfferView>("ui/menu/offers/hero_diary");
    diary->Setup(*Content::Load<HeroData>("heroes/orphan/hero"));
    // Bounds are read anew at each call, so the same check serves before and after the turn.
    const auto bounds = [&](std::string_view path) { return RectTransform::Of(&Find(*diary, path))->WorldBounds(); };
    const auto expectClear = [&] {
        const Rect book = bounds("Diary/Image");
        EXPECT_FALSE(book.Overlaps(bounds("Skins/First")));
        EXPECT_FALSE(book.Overlaps(bounds("Skins/Second")));
        // The limit is 12 canvas units, brought to the scale of world positions by the canvas's
        // factor: at a factor of 2 the diary may be just under 24 away from its mark.
        EXPECT_LT(Length(Vec2(Find(*diary, "Diary").GetTransform().Position() -
                              Find(*diary, "DiaryTop").GetTransform().Position())),
                  12 * Context().RootCanvas().ScaleFactor());
    };
    RunFrames(2);
    // The size is set only after the diary has been laid out for two frames, as a window that
    // sizes it late would do.
    RectTransform::Of(&diary->GetObject())->SetSize({920, 960});
    RunSeconds(1);
    expectClear();
    Screen::SetWindowSize({Screen::Height(), Screen::Width()});
    RunSeconds(1);
    expectClear();
}

// At either shape the eye's hint slides out clear of the daily gifts' caption and comes to rest above the middle of
// their row; a turn once it rests finds it at the same place.
TEST_F(PaidOffers, TheEyesHintSlidesClearOfTheDailyCaptionAndRestsAboveTheMiddleOfTheRow) {
    DisableAdsOfferPanelView& panel = Context().DisableAdsOfferPanel();
    const auto bounds = [&](std::string_view path) {
        return RectTransform::Of(&Find(panel, std::string("Popup/Body/") + std::string(path)))->WorldBounds();
    };
    const auto turn = [this] {
        Screen::SetWindowSize({Screen::Height(), Screen::Width()});
        RunSeconds(1);
    };
    // Filled in the first pass, while the screen is upright, and compared after the loop, when the
    // screen has been turned back.
    std::optional<Rect> upright;
    for (const bool wide : {false, true}) {
        if (wide) turn();
        RunSeconds(1);
        panel.Open();
        // The check runs on each frame because an overlap could last for only part of the slide.
        // The frame is advanced after the check, so the first look comes right after the opening.
        for (int frame = 0; frame < 150; ++frame, RunFrames())
            if (Find(panel, "Popup/Body/Hint").ActiveInHierarchy())
                EXPECT_FALSE(bounds("Hint").Overlaps(bounds("Daily/Caption"))) << (wide ? "wide" : "upright");
        const Rect hint = bounds("Hint"), row = bounds("Daily/Row");
        // The middles may differ by 2% of the row's width, which is 10 for a row 500 wide.
        EXPECT_NEAR(hint.Center().x, row.Center().x, row.Width * 0.02f) << (wide ? "wide" : "upright");
        // Heights grow upwards, so the hint's lower edge must be at or above the caption's upper
        // edge.
        EXPECT_GE(hint.Min().y, bounds("Daily/Caption").Max().y) << (wide ? "wide" : "upright");
        if (!wide) upright = hint;
    }
    const Rect wide = bounds("Hint");
    // The loop ends with a wide screen, so the first turn leads back to upright and the second to
    // wide again. The panel isn't opened anew for either: the resting place itself has to follow
    // the screen.
    turn();
    EXPECT_NEAR(Length(bounds("Hint").Center() - upright->Center()), 0, 1) << "upright again";
    turn();
    EXPECT_NEAR(Length(bounds("Hint").Center() - wide.Center()), 0, 1) << "wide again";
    panel.Close();
}

// The eye's hint is in sight from the moment the pop-up opens, waiting at its first place, and slides to its second.
TEST_F(PaidOffers, TheEyesHintWaitsInSightAtItsFirstPlaceBeforeItSlides) {
    DisableAdsOfferPanelView& panel = Context().DisableAdsOfferPanel();
    const auto at = [&](std::string_view path) {
        return Find(panel, std::string("Popup/Body/") + std::string(path)).GetTransform().Position();
    };
    panel.Open();
    RunFrames();
    const GameObject& hint = Find(panel, "Popup/Body/Hint");
    EXPECT_TRUE(hint.ActiveInHierarchy());
    // Despite its name, HintHidden marks the place where the hint waits in plain sight; only its
    // position differs from HintShown.
    EXPECT_NEAR(Length(at("Hint") - at("HintHidden")), 0, 1);
    RunSeconds(0.5);
    EXPECT_TRUE(hint.ActiveInHierarchy()) << "still waiting";
    RunSeconds(2);
    EXPECT_NEAR(Length(at("Hint") - at("HintShown")), 0, 1);
    panel.Close();
}

TEST_F(PaidOffers, TheEyeFlaresOnlyOnItsFirstWakingAndRefusesAStateWithoutAnAnimation) {
    DisableAdsOfferPanelView* panel = &Context().DisableAdsOfferPanel();
    const Ref<EyeOfTrueSightAnimation> eye =
        Find(*panel, "Popup/Body/Eye/Picture").GetComponent<EyeOfTrueSightAnimation>();
    ASSERT_TRUE(eye);
    GameObject& front = Find(*eye, "FrontRays");
    panel->Open();
    // Waiting for the front rays to light proves that the first opening does flare; without it the
    // check of the second opening would prove little.
    RunUntil([&] { return front.ActiveSelf(); }, 4);
    RunSeconds(3);
    EXPECT_FALSE(front.ActiveSelf());

    panel->Close();
    RunSeconds(1);
    panel->Open();
    bool flared = false;
    // Every frame of the second opening is sampled, as a flare that came and went would escape a
    // single look at the end.
    for (int frame = 0; frame < 300; ++frame, RunFrames())
        flared = flared || front.ActiveSelf();
    EXPECT_FALSE(flared);

    // The value 42 is cast into the enum to stand for a state with no animation. The call must
    // fail with a message that speaks of the state.
    EXPECT_NE(ErrorOf([&] { eye->AnimationOf(static_cast<EyeAnimationStateEnum>(42)); }).find("state"),
              std::string::npos);
}

} // namespace
} // namespace dravelund
