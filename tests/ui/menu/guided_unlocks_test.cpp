/*
 * Walks the menu through the guided opening of its features: a card announces a feature, and a
 * highlight then lies over the button to press. A test shapes a save, relaunches on it and lets
 * time run until the menu reacts. Progress is read from the saved tutorial flags, from the cards
 * in the scene and from the registry of highlight masks, while a shared lock tells whether a step
 * still holds the menu. Several tests relaunch halfway, to see that a step interrupted there is
 * neither lost nor given twice.
 */
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "gameplay/actors/hero_data.h"
#include "meta/hero/books_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/records/user_records.h"
#include "shell/widgets/popup_panel_view.h"
#include "support/game_test.h"
#include "ui/menu/achievements/achievements_view_model.h"
#include "ui/menu/daily/daily_screen_view_model.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/host/main_menu_view_model.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/legend/artefacts_screen.h"
#include "ui/menu/legend/legend_screen_view.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"
#include "ui/menu/mind/mind_screen.h"
#include "ui/menu/mind/mind_screen_context.h"
#include "ui/menu/shop/shop_view_model.h"
#include "ui/menu/upgrade/upgrade_screen_view.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

namespace dravelund {
namespace {

// The menu's guided unlocks, each from a save that has just become due for it.
class GuidedUnlocks : public GameTest {
protected:
    // Set in the constructor, so that the first Launch already finds it.
    GuidedUnlocks() { NewPlayer = true; }

    // A player past the welcome and the shop, `games` runs in, with `upgrades` paintings bought, and then `also`.
    void BecomeVeteran(int games, int upgrades = 2, const std::function<void()>& also = {}) {
        // The app is launched first to have a storage to write to. The records are then edited in
        // place, and the save and relaunch make the menu start from them as if they had been
        // earned.
        Launch();
        IStorageService& storage = Storage();
        UserData& user = storage.User().Data();
        user.GamesStarted = games;
        UserTutorialProgressionData& tutorial = user.TutorialProgressionData;
        tutorial.WelcomeFeatureReceived = tutorial.HeroesUnlocked = true;
        tutorial.ShopFeatureReceived = tutorial.ShopMenuUnlocked = tutorial.DailyRewardsUnlocked = true;
        const HeroData& orphan = *Content::Load<HeroData>("heroes/orphan/hero");
        // Each painting raises the soul level by one, starting from 1: 8 upgrades give the soul
        // level 9 that a test below relies on.
        for (int i = 0; i < upgrades; ++i)
            storage.StatUpgradeLevels().IncreaseUpgradeNumByCharacter(orphan.CharacterId());
        storage.HeroesProvider().GetHeroData("orphan")->IsUnlocked = true;
        // Called last before the save, so that it can take back flags set above, as the shop tests
        // do.
        if (also) also();
        storage.SaveAll();
        Relaunch();
    }

    // Looked up anew on each call, since a relaunch may have come between two of them.
    static IStorageService& Storage() { return Scenes::Persistent().Services()->Resolve<IStorageService>(); }
    static UserTutorialProgressionData& Tutorial() { return Storage().User().Data().TutorialProgressionData; }
    static bool Lock() { return Resolve<MainMenuContext>().OverlayNotificationLock().Value(); }
    static int Cards() { return static_cast<int>(Scenes::FindAll<FeatureUnlockView>().size()); }
    static Ref<FeatureUnlockView> Card() { return Scenes::FindFirst<FeatureUnlockView>(); }
    void CloseCard() {
        // Pressing the dimmer closes the card. One must be up, as the reference is used unchecked.
        // The second that follows gives the next highlight time to appear.
        Card()->GetObject().Find("Dimmer")->GetComponent<Button>()->OnClick.Raise();
        RunSeconds(1);
    }
    // A mask that has not been registered yet counts as unlit. A registered one stays in place and
    // shows or hides through its Root child.
    static bool Lit(const Ref<MaskedAreaView>& mask) { return mask && mask->GetObject().Find("Root")->ActiveSelf(); }
    static MainMenuMasksContext& Masks() { return Resolve<MainMenuMasksContext>(); }
    // Presses the control that the mask lies over.
    static void Press(const Ref<MaskedAreaView>& mask) {
        // The mask hangs directly under the control it highlights, so its transform's parent
        // carries the Button to press.
        mask->GetTransform().Parent()->GetObject().GetComponent<Button>()->Click();
    }
    template <std::derived_from<IState> T>
    static bool In() {
        return dynamic_cast<T*>(Resolve<MainMenuStateMachine>().ActiveState()) != nullptr;
    }
    // Takes every reward that the reward screen shows, for 20 s at most.
    void ConfirmRewardsUntil(const std::function<bool()>& done) {
        // The condition is tested before each half second, so nothing runs if it already holds.
        // Running out of time is silent: the caller has to check the outcome.
        for (int i = 0; i < 40 && !done(); ++i) {
            RunSeconds(0.5);
            // The buttons are searched afresh in every round, because one reward may follow
            // another, and Confirm buttons that are not active are passed over.
            for (const Ref<Button>& button : Scenes::FindAll<Button>())
                if (button->GetObject().Name() == "Confirm" && button->GetObject().ActiveInHierarchy()) button->Click();
        }
    }
    // Past the story of the first hero, whose mind opens on the next visit.
    static void FinishStory() {
        HeroStorageData& orphan = *Storage().HeroesProvider().GetHeroData("orphan");
        orphan.StoryModeData.CompletedStageNumber = 3;
        orphan.StoryModeData.IsRewardReceived = true;
    }
};

// A player who quits as soon as the welcome has given the first hero is not welcomed again.
TEST_F(GuidedUnlocks, TheWelcomeIsNotRepeatedOnceItsHeroIsGiven) {
    Launch();
    ConfirmRewardsUntil([] { return Tutorial().WelcomeFeatureReceived; });
    ASSERT_TRUE(Tutorial().WelcomeFeatureReceived);
    // The relaunch comes as soon as the flag is seen, so the flag and the hero must both have been
    // saved by then.
    Relaunch();
    EXPECT_TRUE(Tutorial().WelcomeFeatureReceived);
    EXPECT_TRUE(Storage().HeroesProvider().IsUnlocked("orphan"));
}

// The welcome opens the heroes after its button's click effect; a player who went into the legend's artefacts
// meanwhile finds the legend closed behind him, and the paintings button lit and within reach.
TEST_F(GuidedUnlocks, TheWelcomesHeroesCloseALegendTabOpenedDuringTheirClickEffect) {
    Launch();
    ConfirmRewardsUntil([] { return Tutorial().WelcomeFeatureReceived; });
    RunSeconds(1.5);
    ASSERT_TRUE(Card()) << "the heroes' card";
    Card()->GetObject().Find("Dimmer")->GetComponent<Button>()->OnClick.Raise();
    // Two frames are too few for the click effect to end, which leaves the gap in which the legend
    // can still be opened.
    RunFrames(2);
    ASSERT_FALSE(In<UpgradeState>()) << "the click effect is still playing";

    Resolve<MainMenuViewModel>().Legend();
    RunFrames(2);
    LegendScreenMobileView& legend = *Scenes::FindFirst<LegendScreenMobileView>();
    ArtefactsScreen& artefacts = *legend.GetObject().GetComponentInChildren<ArtefactsScreen>();
    legend.SwitchScreen(artefacts);
    RunSeconds(2);

    // The pending click has by now moved the menu on to the heroes, although the legend was
    // entered in between.
    ASSERT_TRUE(In<UpgradeState>());
    EXPECT_FALSE(artefacts.IsOpen());
    // Leaving the legend is not enough: its open tab has to close as well, or its popup would stay
    // above the heroes.
    EXPECT_EQ(legend.ActiveScreen(), nullptr);
    // A further second lets the tab finish closing before its popup is looked at.
    RunSeconds(1);
    EXPECT_FALSE(artefacts.GetObject().Find("Popup")->ActiveInHierarchy()) << "the artefacts stand over the heroes";
    ASSERT_TRUE(Lit(Masks().UpgradeMenuButtonMask));
    Press(Masks().UpgradeMenuButtonMask);
    RunFrames(2);
    EXPECT_FALSE(Lit(Masks().UpgradeMenuButtonMask));
}

// The paintings put their two highlights in the registry when they first open, and not before.
TEST_F(GuidedUnlocks, ThePaintingsRegisterTheirHighlightsWhenTheyFirstOpen) {
    BecomeVeteran(2);
    // The two references are empty until the paintings fill them, so this asserts that nothing is
    // registered, not merely that nothing is lit.
    ASSERT_FALSE(Masks().UpgradePanelUpgradeButtonMask);
    ASSERT_FALSE(Masks().UpgradePanelBackButtonMask);
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    RunFrames(2);
    Scenes::FindFirst<UpgradeScreenView>()
        ->GetObject()
        .Find("Root/Heroes/Safe/Bottom/Paintings")
        ->GetComponent<Button>()
        ->Click();
    RunFrames(2);
    EXPECT_TRUE(Masks().UpgradePanelUpgradeButtonMask);
    EXPECT_TRUE(Masks().UpgradePanelBackButtonMask);
}

TEST_F(GuidedUnlocks, TheDeedsOpenTogetherWithTheirCardAndTheirHighlightShowsOverTheOthersLock) {
    // Three runs make the deeds due. Both flags have to stay unset while the card is up, so that a
    // player who leaves now gets the card again.
    BecomeVeteran(3);
    RunSeconds(1.5);
    ASSERT_TRUE(Card()) << "the deeds' card";
    EXPECT_FALSE(Tutorial().AchievementsFeatureReceived);
    EXPECT_FALSE(Tutorial().AchievementsMenuUnlocked);

    // Leaving while the card is up: it comes again, and the button is never left locked for good.
    Relaunch();
    RunSeconds(1.5);
    ASSERT_TRUE(Card()) << "the deeds' card on the next visit";
    // Kept so that the card can be asked about after it closes: the reference would test as empty
    // had the card been destroyed.
    const Ref<FeatureUnlockView> card = Card();
    CloseCard();
    EXPECT_TRUE(card && !card->GetObject().ActiveSelf()) << "a pressed card is put away, not destroyed";
    EXPECT_TRUE(Tutorial().AchievementsFeatureReceived);
    EXPECT_TRUE(Tutorial().AchievementsMenuUnlocked);
    EXPECT_TRUE(Resolve<MainMenuViewModel>().IsAchievementsMenuUnlocked.Value());
    // The step holds the notification lock itself, so the highlight has to show while the lock is
    // on. Opening the deeds then clears both.
    EXPECT_TRUE(Lit(Masks().AchievementMenuButtonMask)) << "the highlight waits for a lock that it holds itself";
    EXPECT_TRUE(Lock());

    Resolve<MainMenuViewModel>().Achievements();
    RunFrames(2);
    EXPECT_FALSE(Lit(Masks().AchievementMenuButtonMask));
    EXPECT_FALSE(Lock());
}

TEST_F(GuidedUnlocks, TheGameEventsOpenOnceHoweverManyPaintingsAreBoughtBeforeTheirCardCloses) {
    // Eight paintings leave the soul level too low for the game events. The deeds are marked as
    // received so that their card, due after three runs, does not come up in place of the one
    // under test.
    BecomeVeteran(3, 8, [] { Tutorial().AchievementsFeatureReceived = Tutorial().AchievementsMenuUnlocked = true; });
    RunSeconds(1.5);
    ASSERT_EQ(Cards(), 0) << "soul level 9 opens nothing";

    StatUpgradeLevelsProvider& levels = Storage().StatUpgradeLevels();
    const HeroData& orphan = *Content::Load<HeroData>("heroes/orphan/hero");
    // Three paintings are bought without a frame between them, taking the soul level from 9 to 12.
    // Each purchase past the threshold could announce the game events again, yet one card is all
    // that may appear.
    for (int level = 2; level <= 4; ++level) {
        levels.IncreaseUpgradeNumByCharacter(orphan.CharacterId());
        levels.SetValueByEnum(StatEnum::Cooldown, level);
    }
    RunSeconds(1.5);
    ASSERT_EQ(Cards(), 1);
    CloseCard();
    EXPECT_TRUE(Tutorial().GameEventsFeatureReceived);
    EXPECT_TRUE(Lit(Masks().GameEventsMenuButtonMask));
    // Long enough for a second card, waiting behind the first, to have shown itself.
    RunSeconds(3);
    EXPECT_EQ(Cards(), 0) << "the game events opened again";
}

TEST_F(GuidedUnlocks, TheMindsBooksAreGivenOnceWithTheMindEvenIfThePlayerLeavesAtOnce) {
    BecomeVeteran(2, 2, FinishStory);
    // Resolves the service on each call, because the test counts again after a relaunch.
    const auto books = [] { return Scenes::Persistent().Services()->Resolve<IBooksService>().GetOwnedBooks().size(); };
    // Away from the hub, where a run could start before the mind is saved.
    Resolve<MainMenuViewModel>().Achievements();
    RunSeconds(2);
    EXPECT_EQ(books(), 0u) << "given before the mind is";
    Resolve<MainMenuStateMachine>().Enter<MainMenuState>();
    RunFrames(2);
    // The books and the mind's flag are checked together, two frames after the hub is entered and
    // before any card is closed. Saving one without the other would let a player who leaves now
    // lose the books or get them twice.
    EXPECT_EQ(books(), 2u);
    EXPECT_TRUE(Tutorial().MindUnlocked);

    Relaunch();
    RunSeconds(2.5);
    EXPECT_EQ(books(), 2u) << "given twice";
    EXPECT_EQ(Cards(), 0) << "the mind opened twice";
}

TEST_F(GuidedUnlocks, TheShopsHighlightShowsAsSoonAsItsCardCloses) {
    // The daily rewards stay unlocked, so that their lesson does not follow the shop's.
    BecomeVeteran(1, 1, [] { Tutorial().ShopFeatureReceived = Tutorial().ShopMenuUnlocked = false; });
    RunSeconds(2);
    ASSERT_TRUE(Card());
    // Unlike the deeds, whose flags wait for the card to close, the shop is already unlocked while
    // its card is up.
    EXPECT_TRUE(Tutorial().ShopMenuUnlocked) << "saved before the card";
    CloseCard();
    EXPECT_TRUE(Lit(Masks().ShopMenuButtonMask));
    EXPECT_TRUE(Resolve<MainMenuViewModel>().IsShopMenuUnlocked.Value());
}

TEST_F(GuidedUnlocks, TheShopLeadsToItsFirstDailyAdAndThenTheHubToTheDailyRewards) {
    BecomeVeteran(1, 1, [] {
        // With the daily rewards locked as well, the shop's lesson runs on into theirs.
        Tutorial().ShopFeatureReceived = Tutorial().ShopMenuUnlocked = Tutorial().DailyRewardsUnlocked = false;
    });
    RunSeconds(2);
    CloseCard();
    Press(Masks().ShopMenuButtonMask);
    RunSeconds(1);
    ASSERT_TRUE(In<ShopState>());
    EXPECT_FALSE(Lit(Masks().ShopMenuButtonMask));
    ASSERT_TRUE(Lit(Masks().ShopDailyRewardButtonMask)) << "the shop's first daily ad";
    EXPECT_TRUE(Lock());
    // This highlight has to outlast the wait, whereas the library's in the mind's lesson goes out
    // by itself in less time.
    RunSeconds(5);
    EXPECT_TRUE(Lit(Masks().ShopDailyRewardButtonMask)) << "only a press ends it";

    Press(Masks().ShopDailyRewardButtonMask);
    RunFrames(2);
    EXPECT_FALSE(Lit(Masks().ShopDailyRewardButtonMask));
    EXPECT_EQ(Cards(), 0) << "the daily rewards' card waits for the hub";
    Resolve<MainMenuStateMachine>().Enter<MainMenuState>();
    ConfirmRewardsUntil([] { return Cards() > 0; }); // The ad's gold.
    ASSERT_EQ(Cards(), 1) << "the daily rewards' card";
    CloseCard();
    ASSERT_TRUE(Lit(Masks().DailyRewardMenuButtonMask));
    Press(Masks().DailyRewardMenuButtonMask);
    RunSeconds(1);
    EXPECT_FALSE(Lit(Masks().DailyRewardMenuButtonMask));
    EXPECT_FALSE(Lock());
}

// The hand leads to the alms; leaving them untaken by the back key brings it back on the hub, and only the gift taken
// ends the lesson.
TEST_F(GuidedUnlocks, TheDailyRewardsHandComesBackUntilTheirGiftIsTaken) {
    // Without ads the shop lights no daily ad, and the hub's card comes as soon as the shop is left.
    BecomeVeteran(1, 1, [] {
        Tutorial().ShopFeatureReceived = Tutorial().ShopMenuUnlocked = Tutorial().DailyRewardsUnlocked = false;
        Storage().User().Data().IapStorageData.DidBuyDisableAds = true;
    });
    RunSeconds(2);
    CloseCard();
    Press(Masks().ShopMenuButtonMask);
    RunSeconds(1);
    Resolve<MainMenuStateMachine>().Enter<MainMenuState>();
    ConfirmRewardsUntil([] { return Cards() > 0; });
    ASSERT_EQ(Cards(), 1) << "the daily rewards' card";
    CloseCard();
    ASSERT_TRUE(Lit(Masks().DailyRewardMenuButtonMask));
    const IDailyRewardService& alms = Resolve<IDailyRewardService>();
    ASSERT_TRUE(alms.CanClaimCurrentReward());

    Press(Masks().DailyRewardMenuButtonMask);
    RunSeconds(1);
    ASSERT_TRUE(In<DailyScreenState>());
    // The key goes down and comes up in separate frames, as a real press would, and closes the
    // alms with the gift unclaimed.
    engine::Input::Inject(platform::KeyEvent{KeyCode::Escape, true});
    RunFrames(2);
    engine::Input::Inject(platform::KeyEvent{KeyCode::Escape, false});
    RunSeconds(1);
    ASSERT_TRUE(In<MainMenuState>()) << "the back key closes the alms";
    EXPECT_TRUE(alms.CanClaimCurrentReward());
    EXPECT_TRUE(Lit(Masks().DailyRewardMenuButtonMask)) << "the hand is back, the gift untaken";

    Press(Masks().DailyRewardMenuButtonMask);
    RunSeconds(1);
    ASSERT_TRUE(In<DailyScreenState>());
    Resolve<DailyScreenViewModel>().ClaimReward();
    RunFrames(); // The gift's presentation takes the lock in the frame after the claim.
    // Both conditions are needed: the gift already counts as claimed while its presentation still
    // holds the lock, and the hub should be entered after that.
    ConfirmRewardsUntil([&alms] { return !alms.CanClaimCurrentReward() && !Lock(); });
    Resolve<MainMenuStateMachine>().Enter<MainMenuState>();
    RunSeconds(1);
    EXPECT_FALSE(Lit(Masks().DailyRewardMenuButtonMask)) << "the gift taken ends the lesson";
    EXPECT_FALSE(Lock());
}

TEST_F(GuidedUnlocks, WithoutAdsTheShopLightsNoDailyAdAndHoldsNoLock) {
    BecomeVeteran(1, 1, [] {
        Tutorial().ShopFeatureReceived = Tutorial().ShopMenuUnlocked = Tutorial().DailyRewardsUnlocked = false;
        Storage().User().Data().IapStorageData.DidBuyDisableAds = true;
    });
    RunSeconds(2);
    CloseCard();
    Press(Masks().ShopMenuButtonMask);
    RunSeconds(1);
    ASSERT_TRUE(In<ShopState>());
    // The mask may be unregistered or merely inactive, and either means that no daily ad is lit.
    // The lock must be free too, as there is no highlight whose press could release it.
    EXPECT_FALSE(Masks().ShopDailyRewardButtonMask && Masks().ShopDailyRewardButtonMask->IsActive());
    EXPECT_FALSE(Lock());
}

TEST_F(GuidedUnlocks, TheMindLeadsThroughTheHeroesToTheLibraryAndEndsWithItsTip) {
    BecomeVeteran(2, 2, FinishStory);
    RunSeconds(2);
    CloseCard();
    ASSERT_TRUE(Lit(Masks().HeroesMenuButtonMask));
    Press(Masks().HeroesMenuButtonMask);
    RunSeconds(1.5);
    ASSERT_TRUE(In<UpgradeState>());
    ASSERT_TRUE(Lit(Masks().MindMenuButtonMask)) << "the heroes screen's mind button";
    Press(Masks().MindMenuButtonMask);
    RunSeconds(2.5);
    EXPECT_FALSE(Lit(Masks().MindMenuButtonMask));

    // The library waits for the books' reward screen.
    EXPECT_FALSE(Lit(Masks().LibraryButtonMask));
    ConfirmRewardsUntil([] { return Lit(Masks().LibraryButtonMask); });
    ASSERT_TRUE(Lit(Masks().LibraryButtonMask)) << "the mind screen's library";
    const MindScreen& mind = *Resolve<MindScreenContext>().MindScreen;
    const GameObject& library = *mind.GetObject().Find("Root/Safe/Library");
    EXPECT_FALSE(library.ActiveInHierarchy());
    // Nothing is pressed here: 4.5 s is enough for the library's highlight to end by itself, after
    // which the library opens.
    RunSeconds(4.5);
    EXPECT_FALSE(Lit(Masks().LibraryButtonMask)) << "ended by time";
    EXPECT_TRUE(library.ActiveInHierarchy()) << "the owned books open by themselves";

    const GameObject& tip = Resolve<MainMenuContext>().MindTipPopup().GetObject();
    RunSeconds(2);
    // Two seconds on the mind screen bring no tip, so its later appearance comes from entering the
    // hub and not from waiting longer.
    EXPECT_FALSE(tip.ActiveInHierarchy()) << "the tip waits for the hub";
    Resolve<MainMenuStateMachine>().Enter<MainMenuState>();
    RunSeconds(1.5);
    EXPECT_TRUE(tip.ActiveInHierarchy());
    EXPECT_FALSE(Lock()) << "the tip holds no lock";
}

// The mind waits for the story of the tutorial's own first hero: another hero of the same id has no story of its own.
TEST_F(GuidedUnlocks, TheMindOpensByTheStoryOfTheTutorialsOwnFirstHero) {
    // The content is written before BecomeVeteran relaunches, so the menu starts with this pool.
    // Its first hero is the twin, which has the Orphan's id but is a separate asset, while the
    // finished story is the Orphan's.
    BecomeVeteran(2, 2, [this] {
        FinishStory();
        WriteContent("test/tutorial_heroes", R"(
twin: {like: heroes/orphan/hero}
pool: {type: CharactersPool, characters: [test/tutorial_heroes/twin, heroes/vareroz/hero]}
)");
        WriteContent("ui/menu/tutorial/config", R"(
type: MetaTutorialConfig
charactersPool: test/tutorial_heroes/pool
booksToGive: [mind/books/red, mind/books/blue]
unlockGameEventsSoulLevel: 10
)");
    });
    RunSeconds(2);
    // The save is the same as in the mind tests above, where the card does come, so the tutorial's
    // content alone makes the difference.
    EXPECT_EQ(Cards(), 0) << "the mind's card";
    EXPECT_FALSE(Tutorial().MindUnlocked);
}

TEST_F(GuidedUnlocks, AMindStepLeftBeforeItsTipIsNotRepeated) {
    BecomeVeteran(2, 2, FinishStory);
    const auto books = [] { return Scenes::Persistent().Services()->Resolve<IBooksService>().GetOwnedBooks().size(); };
    const auto tipIsUp = [] { return Resolve<MainMenuContext>().MindTipPopup().GetObject().ActiveInHierarchy(); };
    RunSeconds(2);
    ASSERT_TRUE(Card()) << "the mind's card";
    // The mind is saved while its card is still up, so the relaunch below finds the step done and
    // not due.
    ASSERT_TRUE(Tutorial().MindUnlocked);

    Relaunch();
    RunSeconds(3);
    // Three seconds pass with no card, no tip and no lock: what was left of the step is dropped
    // and not resumed, while the books given with it are kept.
    EXPECT_EQ(Cards(), 0) << "the mind opened twice";
    EXPECT_FALSE(tipIsUp()) << "the step came again";
    EXPECT_FALSE(Lock());
    EXPECT_EQ(books(), 2u) << "the books given twice";
}

} // namespace
} // namespace dravelund
