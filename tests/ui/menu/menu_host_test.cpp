/*
 * Checks the menu's hub in a launched game, from the services and stored data behind it to the
 * labels, buttons and pictures that it shows. A test changes something through a resolved service,
 * the view model, the wallet or a raised click, lets simulated time run where the view needs it,
 * and then reads the scene objects or the state machine's active state. Objects are looked up by
 * their path in the hub when needed, as loading a scene or relaunching replaces them. Progress and
 * balances live in shared storage, so counters are compared with values read beforehand. The last
 * tests cover the registry of screen templates and the extra screen buttons at several window
 * shapes.
 */
#include "core/utils/factory.h"
#include "engine/content/content.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "kit/animation/image_sheet_animator.h"
#include "ledger/chest/chest_selection.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/daily/daily_reward_service.h"
#include "meta/infinity/infinity_game_service.h"
#include "meta/rewards/currency_change_notification_service.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/hero_records.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "ui/menu/achievements/achievements_list.h"
#include "ui/menu/achievements/achievements_view_model.h"
#include "ui/menu/daily/daily_screen_view_model.h"
#include "ui/menu/events/game_events_view.h"
#include "ui/menu/events/game_events_view_model.h"
#include "ui/menu/heroes/heroes_buttons.h"
#include "ui/menu/host/main_menu_screens.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/host/main_menu_templates_registry.h"
#include "ui/menu/host/main_menu_view.h"
#include "ui/menu/host/main_menu_view_model.h"
#include "ui/menu/host/messages.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/rate/rate_us.h"
#include "ui/menu/rewards/reward_screen.h"
#include "ui/menu/settings/settings_view_models.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"

#include <algorithm>
#include <regex>

namespace dravelund {
namespace {

// Stands in for a screen that is not the hub.
struct ElsewhereState : IState, IStateEnter {
    void OnStateEnter() override {}
};

class MenuHost : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static GameObject& Hub(std::string_view path = "") {
        // An empty path gives the hub itself. Any other path has to exist, since the result of
        // Find is dereferenced at once.
        GameObject& hub = Scenes::FindFirst<MainMenuMobileView>()->GetObject();
        return path.empty() ? hub : *hub.Find(std::string(path));
    }
    static std::string LabelAt(std::string_view path) { return Hub(path).GetComponent<Label>()->PlainText(); }
    // A pill writes the amount beside its icon, then its blank sign's space.
    static std::string Pill(int amount) { return std::to_string(amount) + "\u00A0 "; }
    // Gives a reference into storage, so tests can write progress through it. It is fetched on
    // each call, so a read after Relaunch sees what storage holds then.
    static HeroStorageData& Orphan() { return *StorageService::Instance().HeroesProvider().GetHeroData("orphan"); }
    // The number of stages that counts as a finished story when it is written to
    // CompletedStageNumber.
    static int StoryStages() { return Resolve<IGameStartupService>().TryGetHeroStoryScenario("orphan")->StagesCount(); }

    // Returns once the game scene is active, so whatever pressing play records can be checked
    // right after it.
    void Play() {
        Resolve<MainMenuViewModel>().Play();
        RunUntil([] { return Scenes::Active().Name() == "scenes/game"; });
    }

    // Unlocks a hub button's feature and presses it: the button tells of the press once, and the hub opens `Screen`.
    template <class Screen, class HubButton>
    void ExpectThePressToldAndOpening(std::string_view path, void (MainMenuViewModel::*unlock)(bool),
                                      Event<> HubButton::* clicked) {
        (Resolve<MainMenuViewModel>().*unlock)(true);
        // Gives the view time to follow the unlock before the button is pressed.
        RunSeconds(0.5);
        GameObject& button = Hub(path);
        int presses = 0;
        // Owns the subscription in place of the fixture. It is declared after the counter, so it
        // is destroyed before the counter that the listener refers to.
        Owner listening;
        ((*button.GetComponent<HubButton>()).*clicked).Subscribe(&listening, [&] { ++presses; });
        // Raises the click event itself instead of tapping the screen, so the button's place and
        // whatever lies over it play no part.
        button.GetComponent<Button>()->OnClick.Raise();
        RunSeconds(0.5);
        EXPECT_EQ(presses, 1) << path;
        // The cast gives null for a state of another type, so this checks which screen was entered
        // and not merely that the hub was left.
        EXPECT_NE(dynamic_cast<Screen*>(Resolve<MainMenuStateMachine>().ActiveState()), nullptr) << path;
    }
};

// A menu view model comes with a factory that hands out the scope's own object of it.
TEST_F(MenuHost, TheMenuHoldsTheChestsTable) {
    // Compares addresses: the scope has to hand out the very asset that Content holds, not a copy
    // with equal values.
    EXPECT_EQ(&Resolve<ChestData>(), Content::Load<ChestData>("rewards/chests/desires").Get());
}

TEST_F(MenuHost, EveryMenuViewModelHasAFactoryOfTheScopesOwnObject) {
    // The type is passed as an empty tag argument, which lets the lambda deduce it; naming it at
    // the call would mean spelling out the call operator.
    auto check = []<class T>(std::type_identity<T>) {
        // Equal addresses show that Create returns the scope's object. A factory that built a new
        // one would leave a screen and its callers working on separate state.
        EXPECT_EQ(&Resolve<IFactory<T>>().Create(), &Resolve<T>()) << typeid(T).name();
    };
    check(std::type_identity<MainMenuViewModel>());
    check(std::type_identity<SettingsScreenViewModel>());
    check(std::type_identity<DailyScreenViewModel>());
    check(std::type_identity<RewardViewModel>());
}

TEST_F(MenuHost, PlayCountsTheRunAndItsStoryAttemptThenLoadsTheGameScene) {
    // Taken before the run, so the checks hold whatever the storage starts with.
    const int played = Orphan().GamesPlayed, attempts = Orphan().StoryModeData.AttemptsCount;
    const int started = StorageService::Instance().User().Data().GamesStarted;
    Play();
    EXPECT_EQ(Orphan().GamesPlayed, played + 1);
    EXPECT_EQ(Orphan().StoryModeData.AttemptsCount, attempts + 1);
    EXPECT_EQ(StorageService::Instance().User().Data().GamesStarted, started + 1);

    // Starts the game again, so the count read next comes from what was saved and not from the
    // memory of the run.
    Relaunch();
    EXPECT_EQ(Orphan().GamesPlayed, played + 1) << "the counters are saved before the game scene loads";
}

TEST_F(MenuHost, AFinishedStoryCountsTheRunButNoAttempt) {
    // Marks every stage as cleared, which leaves no story progress to attempt.
    Orphan().StoryModeData.CompletedStageNumber = StoryStages();
    IGameStartupService& startup = Resolve<IGameStartupService>();
    // Chosen after the progress is changed and before the counters are read, so the run is surely
    // the story's and choosing it cannot disturb the comparison.
    startup.SetRunScenario(startup.TryGetHeroStoryScenario("orphan"));
    const int played = Orphan().GamesPlayed, attempts = Orphan().StoryModeData.AttemptsCount;
    Play();
    EXPECT_EQ(Orphan().GamesPlayed, played + 1);
    EXPECT_EQ(Orphan().StoryModeData.AttemptsCount, attempts);
}

// A story's run always starts at its first stage, so the hub's line is one text whatever is cleared.
TEST_F(MenuHost, TheStoryLineIsTheSameHoweverFarTheStoryGot) {
    IGameStartupService& startup = Resolve<IGameStartupService>();
    const AssetRef<RunScenario> story = startup.TryGetHeroStoryScenario("orphan");
    // The list below goes from nothing cleared to everything cleared only if the story has three
    // stages.
    ASSERT_EQ(story->StagesCount(), 3);
    for (const int cleared : {0, 1, 2, 3}) {
        Orphan().StoryModeData.CompletedStageNumber = cleared;
        // Set again after each change, so the line is written with the new progress in place.
        startup.SetRunScenario(story);
        EXPECT_EQ(LabelAt("Root/Safe/Play/Stage/Label"), "Story · Stage 1") << cleared << " cleared";
    }
    Play();
    // The game scene can be active before the tracker exists, and GetInstance needs it.
    RunUntil([] { return GameProgressionTracker::Exists(); });
    // The index counts from zero, so 0 is the label's "Stage 1". The loop left 3 of 3 stages
    // cleared, so this is a finished story that starts over.
    EXPECT_EQ(GameProgressionTracker::GetInstance().GameProgression.GetStageIndex(), 0) << "the run starts at stage 1";
}

TEST_F(MenuHost, LeavingTheHubHidesItAtOnceAndEnteringItAgainShowsIt) {
    MainMenuStateMachine& states = Resolve<MainMenuStateMachine>();
    EXPECT_NE(dynamic_cast<MainMenuState*>(states.ActiveState()), nullptr) << "the menu opens on the hub";
    // The state has to be added before it can be entered by its type.
    states.AddState(std::make_shared<ElsewhereState>());
    states.Enter<ElsewhereState>();
    // No frame runs between entering and checking, so the hub has to be hidden within the call.
    EXPECT_FALSE(Hub("Root").ActiveSelf());
    states.Enter<MainMenuState>();
    EXPECT_TRUE(Hub("Root").ActiveSelf());
    // Entering the active state leaves it and enters it. Were the hiding to come after the
    // showing, the root would end up switched off.
    states.Enter<MainMenuState>();
    EXPECT_TRUE(Hub("Root").ActiveSelf()) << "entering the active hub hides and shows it again";
}

TEST_F(MenuHost, TheHeroInThePictureIsTheChosenOneInTheChosenSkinAndIdles) {
    IGameStartupService& startup = Resolve<IGameStartupService>();
    // Shows a frame of the skin's idle, never one from another skin or another of its clips.
    const auto shows = [this](const std::string& skin) {
        // Lets the picture take up the new skin and step into its idle animation.
        RunSeconds(0.3);
        const AssetRef<Sprite> shown = Hub("Root/Picture/Art/Hero").GetComponent<engine::Image>()->GetSprite();
        // The frames come from the skin's own asset, and the sprite on show is looked for among
        // them, so it does not matter which frame the animation has reached. An image without a
        // sprite counts as a miss.
        const auto& frames = Content::Load<SkinData>(skin)->Animations()->IdleAnimation()->Animation().Frames;
        return shown && std::ranges::find(frames, shown) != frames.end();
    };
    // Nothing has been chosen yet, so this is the picture that the menu opens with.
    EXPECT_TRUE(shows("heroes/orphan/defaultSkin"));
    // The steps change hero and skin together, then the skin alone, then both again to a skin that
    // is not the default, so a picture that follows only one of the two choices fails.
    const struct {
        std::string hero, skin;
    } choices[] = {{"heroes/vareroz/hero", "heroes/vareroz/defaultSkin"},
                   {"heroes/vareroz/hero", "heroes/vareroz/diarySkin1"},
                   {"heroes/orphan/hero", "heroes/orphan/diarySkin2"}};
    for (const auto& [hero, skin] : choices) {
        // The hero is set before the skin, since the skin belongs to that hero.
        startup.SetHero(*Content::Load<HeroData>(hero));
        startup.SetHeroSkin(*Content::Load<SkinData>(skin));
        EXPECT_TRUE(shows(skin)) << skin;
        EXPECT_EQ(LabelAt("Root/Safe/Play/HeroName/Label"), Content::Load<HeroData>(hero)->CharacterName()) << hero;
    }
}

// Wide, the name sits beside the descent world's picture; a story has no picture, and its name is centred on the panel.
TEST_F(MenuHost, WideTheHerosNameKeepsClearOfTheWorldsPictureAndIsCentredWithoutIt) {
    IGameStartupService& startup = Resolve<IGameStartupService>();
    // The wide layout is the one under test, so the window is set before anything is measured.
    Screen::SetWindowSize({1280, 720});
    startup.SetRunScenario(startup.TryGetHeroStoryScenario("orphan"));
    RunSeconds(0.5);
    // An object with no visible rectangle gives an empty one, whose zero width the assertions
    // below catch before positions are compared.
    const auto box = [](std::string_view path) { return VisibleScreenRect(Hub(path)).value_or(Rect{}); };
    const Rect panel = box("Root/Safe/Play"), name = box("Root/Safe/Play/HeroName/Label");
    ASSERT_GT(name.Width, 0);
    EXPECT_NEAR(name.Center().x, panel.Center().x, 1) << "a story's name stands over the middle of the panel";

    startup.SetRunScenario(Content::Load<RunScenario>("scenarios/registry/descent1"));
    RunSeconds(0.5);
    // Measured afresh, because the layout has changed with the scenario; the earlier rectangle of
    // the name is kept for comparing widths.
    const Rect picture = box("Root/Safe/Play/HeroName/Descent/Picture"), beside = box("Root/Safe/Play/HeroName/Label");
    ASSERT_GT(picture.Width, 0) << "a descent shows its world";
    EXPECT_GE(beside.X, picture.Max().x) << "the name keeps clear of the picture";
    // The picture takes its room from the name, so the name's box has to shrink and not just move
    // aside.
    EXPECT_LT(beside.Width, name.Width);
}

// The shop's looks are the hub's to hold; the achievements, daily and events buttons hold their own, and the hub
// switches them.
TEST_F(MenuHost, ALockedFeatureButtonShowsItsLockAndTakesNoPresses) {
    MainMenuViewModel& hub = Resolve<MainMenuViewModel>();
    const struct {
        std::string button;
        void (MainMenuViewModel::*setUnlocked)(bool);
    } features[] = {{"Shop", &MainMenuViewModel::SetShopMenuUnlocked},
                    {"Achievements", &MainMenuViewModel::SetAchievementsMenuUnlocked},
                    {"Daily", &MainMenuViewModel::SetDailyRewardMenuUnlocked},
                    {"Events", &MainMenuViewModel::SetGameEventMenuUnlocked}};
    // Locking comes first and unlocking second, so both directions are checked whatever state the
    // menu opened in. No frame runs after either call, so the looks have to change within the
    // setter.
    for (const auto& [button, setUnlocked] : features) {
        const std::string path = "Root/Safe/Buttons/Row/" + button;
        (hub.*setUnlocked)(false);
        EXPECT_TRUE(Hub(path + "/Lock").ActiveSelf()) << button;
        EXPECT_FALSE(Hub(path + "/Icon").ActiveSelf()) << button;
        EXPECT_FALSE(Hub(path).GetComponent<Button>()->Interactable()) << button;
        (hub.*setUnlocked)(true);
        EXPECT_FALSE(Hub(path + "/Lock").ActiveSelf()) << button;
        EXPECT_TRUE(Hub(path + "/Icon").ActiveSelf()) << button;
        EXPECT_TRUE(Hub(path).GetComponent<Button>()->Interactable()) << button;
    }
}

TEST_F(MenuHost, ALockedFeatureButtonHidesItsDotWhateverWaitsAndShowsItAgainOnUnlocking) {
    MainMenuViewModel& hub = Resolve<MainMenuViewModel>();
    const struct {
        std::string button;
        void (MainMenuViewModel::*setUnlocked)(bool);
    } features[] = {{"Heroes", &MainMenuViewModel::SetHeroesMenuUnlocked},
                    {"Shop", &MainMenuViewModel::SetShopMenuUnlocked},
                    {"Events", &MainMenuViewModel::SetGameEventMenuUnlocked},
                    {"Achievements", &MainMenuViewModel::SetAchievementsMenuUnlocked},
                    {"Daily", &MainMenuViewModel::SetDailyRewardMenuUnlocked}};
    for (const auto& [button, setUnlocked] : features) {
        // The inner Dot carries the sign that something waits.
        GameObject& dot = Hub("Root/Safe/Buttons/Row/" + button + "/Dot/Dot");
        dot.SetActive(true); // something waits there
        (hub.*setUnlocked)(false);
        RunFrames(1);
        // Asks about the whole chain of parents, not the dot's own flag. Hiding through a parent
        // leaves that flag set, and so the dot can come back on unlocking without being told
        // again.
        EXPECT_FALSE(dot.ActiveInHierarchy()) << button << " is locked";
        (hub.*setUnlocked)(true);
        RunFrames(1);
        EXPECT_TRUE(dot.ActiveInHierarchy()) << button << " shows what still waits once it unlocks";
    }
}

TEST_F(MenuHost, TheDailyButtonWearsADotWhileTodaysRewardWaitsAndOpensTheCalendar) {
    RunSeconds(0.5);
    // Looks at the inner dot's own flag, which tells whether a reward waits, apart from whether
    // the button is locked.
    const auto dot = [] { return Hub("Root/Safe/Buttons/Row/Daily/Dot/Dot").ActiveSelf(); };
    EXPECT_TRUE(dot()) << "a new player has day 1 waiting";
    // Claimed through the service and not on the calendar screen, so the button has to follow the
    // service.
    Resolve<IDailyRewardService>().ClaimReward(false);
    RunSeconds(0.5);
    EXPECT_FALSE(dot()) << "claimed for today";

    Hub("Root/Safe/Buttons/Row/Daily").GetComponent<Button>()->OnClick.Raise();
    RunSeconds(0.5);
    EXPECT_NE(dynamic_cast<DailyScreenState*>(Resolve<MainMenuStateMachine>().ActiveState()), nullptr);
}

TEST_F(MenuHost, TheEventsButtonTellsOfItsPressAndTheHubOpensTheEventsOnIt) {
    // The helper takes the unlocking setter and the button's event as pointers to members, so one
    // body serves buttons of different classes.
    ExpectThePressToldAndOpening<ScreenState<GameEventsViewModel>>("Root/Safe/Buttons/Row/Events",
                                                                   &MainMenuViewModel::SetGameEventMenuUnlocked,
                                                                   &GameEventsMainMenuButton::ClickedEvent);
}

TEST_F(MenuHost, TheHeroesButtonTellsOfItsPressAndTheHubOpensTheHeroesOnIt) {
    ExpectThePressToldAndOpening<UpgradeState>(
        "Root/Safe/Buttons/Row/Heroes", &MainMenuViewModel::SetHeroesMenuUnlocked, &HeroesMainMenuButton::ClickedEvent);
}

TEST_F(MenuHost, TheAchievementsButtonTellsOfItsPressAndTheHubOpensTheAchievementsOnIt) {
    // This button's event goes by another name than those of the two buttons above, which is why
    // the helper is handed the event itself.
    ExpectThePressToldAndOpening<AchievementsState>("Root/Safe/Buttons/Row/Achievements",
                                                    &MainMenuViewModel::SetAchievementsMenuUnlocked,
                                                    &AchivementsMainMenuButton::OnButtonClick);
}

TEST_F(MenuHost, TheEventsCountdownToTheNextRefillIsTheBareClock) {
    auto& infinity = Resolve<IInfinityGameService>();
    // Spends energy, so that a refill is due; with full energy there would be nothing to count
    // down to.
    ASSERT_TRUE(infinity.TryPurchaseGame());
    ASSERT_FALSE(infinity.EnergyIsFull());
    Resolve<MainMenuViewModel>().SetGameEventMenuUnlocked(true);
    RunSeconds(0.5);
    Hub("Root/Safe/Buttons/Row/Events").GetComponent<Button>()->OnClick.Raise();
    // Covers the opening of the screen and the first writing of the countdown.
    RunSeconds(1.5);

    GameObject& energy = Scenes::FindFirst<InfinityGameEnergyView>()->GetObject();
    const GameObject& countdown = *energy.Find("Next/Time");
    ASSERT_TRUE(countdown.ActiveInHierarchy());
    const std::string text = countdown.GetComponent<Label>()->PlainText();
    // regex_match has to match the whole text, so any word beside the clock fails: "00:29:59"
    // passes and "Next 00:29:59" does not.
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\d\d:\d\d:\d\d)"))) << text;
}

TEST_F(MenuHost, AGoldRewardFliesInAndEndsOnTheBalanceOfTheWalletAsItIsThen) {
    WalletProvider& wallet = StorageService::Instance().Wallet();
    const std::string gold = "Root/Safe/Top/Pills/Gold/Label";
    // Enough to cover both the reward announced and the amount taken below.
    wallet.Add(CurrencyEnum::Gold, 500);
    const int balance = wallet.Gold().Value();
    // Taken before the reward is scheduled, so that it cannot start flying in at once.
    Resolve<MainMenuContext>().EnableNotificationLock();
    // The wallet holds the amount already and scheduling only announces it. With a balance of 500
    // the pill reads 500 under the lock, 450 when the reward starts, and 300 once 200 has been
    // taken.
    Resolve<ICurrencyChangeNotificationService>().ScheduleCurrencyReward(CurrencyEnum::Gold, 50);
    RunSeconds(3);
    EXPECT_EQ(LabelAt(gold), Pill(balance)) << "nothing flies in while an overlay is up";

    Resolve<MainMenuContext>().DisableNotificationLock();
    RunSeconds(0.5);
    EXPECT_EQ(LabelAt(gold), Pill(balance - 50)) << "the reward starts from the balance before it";
    // Spent while the coins are on their way. A pill that fixed its goal at the start would end on
    // the old balance instead of the one that is left.
    wallet.Take(CurrencyEnum::Gold, 200);
    RunSeconds(4); // the coins fly to the pill before it counts
    EXPECT_EQ(LabelAt(gold), Pill(balance - 200));
}

// The results counted the run's pay up already: the hub that follows never shows the balance from before it.
TEST_F(MenuHost, AfterARunTheGoldPillShowsTheNewBalanceFromItsFirstFrame) {
    Play();
    WalletProvider& wallet = StorageService::Instance().Wallet();
    // The pay is added and announced during the game scene, while no hub is there to show it.
    wallet.Add(CurrencyEnum::Gold, 120);
    Resolve<ICurrencyChangeNotificationService>().ScheduleCurrencyReward(CurrencyEnum::Gold, 120);
    const std::string balance = Pill(wallet.Gold().Value());
    Scenes::Load("scenes/main_menu");
    // Stops as soon as the hub's view exists, so the loop below reads the pill from the earliest
    // point at which it can be found.
    RunUntil([] { return Scenes::FindFirst<MainMenuMobileView>() != nullptr; });
    // Each pass checks before it runs a frame, so the first frame counts too. The assertion is
    // fatal, so a wrong pill is reported once, with its frame, and not up to 300 times.
    for (int frame = 0; frame < 300; ++frame) {
        ASSERT_EQ(LabelAt("Root/Safe/Top/Pills/Gold/Label"), balance) << "frame " << frame;
        RunFrames(1);
    }
}

TEST_F(MenuHost, ANewMessageReplacesTheToastAndStartsItOver) {
    IMessageService& messages = Resolve<IMessageService>();
    GameObject& toast = Scenes::FindFirst<MessageDisplayPopup>()->GetObject();
    CanvasGroup& alpha = *toast.GetComponent<CanvasGroup>();
    // The toast is in the scene from the start and is hidden by its alpha, so it can be looked up
    // before there is any message.
    EXPECT_FLOAT_EQ(alpha.Alpha(), 0);

    messages.ShowMessage(LocalizationKey("menu.unlocked.shop"));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(alpha.Alpha(), 1);
    messages.ShowMessage(LocalizationKey("menu.unlocked.events"));
    RunFrames(1);
    // The first message stood at full alpha just before, so a low value one frame later means that
    // the fade began again; changing only the text would have left it at 1.
    EXPECT_LT(alpha.Alpha(), 0.5f) << "the second message fades in anew";
    EXPECT_EQ(toast.Find("Panel/Label")->GetComponent<Label>()->PlainText(), "Events");
    // Long enough for the second message to run its full course, counted from its own start.
    RunSeconds(4.5);
    EXPECT_FLOAT_EQ(alpha.Alpha(), 0);
}

TEST_F(MenuHost, PressingAFeatureUnlockCardClosesItEvenDuringItsIntro) {
    const auto cards = Content::Load<FeatureUnlockTemplateRegistry>("ui/menu/unlocks/registry");
    // Made straight from the registry's template, so no feature has to be unlocked to get a card.
    Ref<FeatureUnlockView> card = Instantiate(cards->ShopFeatureUnlockView);
    int closed = 0;
    card->ClosedEvent.Subscribe(this, [&closed] { ++closed; });
    // Two frames in, the intro is still playing, which is the moment under test.
    RunFrames(2);
    card->GetObject().Find("Dimmer")->GetComponent<Button>()->OnClick.Raise();
    // No frame runs after the click, so the card has to tell of its closing and switch itself off
    // within the press, and tell of it just once.
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(card->GetObject().ActiveSelf());
}

} // namespace
} // namespace dravelund

namespace dravelund {
namespace {

// A screen of the menu's list that asks for a button on the hub finds room there at every shape, full size, beside
// what the hub already shows: upright for three, wide for six. Its button names it and enters its state.
// The registry names the template of every screen of the menu, each the one whose view shows that screen's view
// model, and of the ambition pop-up.
TEST_F(MenuHost, TheRegistryNamesEachScreensTemplate) {
    const IMainMenuTemplatesRegistry& registry = *Content::Load<MainMenuMobileTemplatesRegistry>("ui/menu/registry");
    // The getters return references of different types, so each is wrapped in a function that
    // reduces its result to whether it is set.
    const std::pair<std::string, std::function<bool()>> screens[] = {
        {"settings", [&] { return bool(registry.SettingsScreenTemplate()); }},
        {"joystick", [&] { return bool(registry.JoystickSettingsScreenTemplate()); }},
        {"cloud", [&] { return bool(registry.CloudStorageScreenTemplate()); }},
        {"language", [&] { return bool(registry.SelectLanguageScreen()); }},
        {"upgrade", [&] { return bool(registry.UpgradeScreenView()); }},
        {"shop", [&] { return bool(registry.ShopView()); }},
        {"game events", [&] { return bool(registry.GameEventsView()); }},
        {"achievements", [&] { return bool(registry.AchievementsView()); }},
        {"legend", [&] { return bool(registry.LegendScreenView()); }},
        {"descent", [&] { return bool(registry.DescendScreenView()); }},
        {"heat", [&] { return bool(registry.HeatScreenView()); }},
        {"daily", [&] { return bool(registry.DailyScreenView()); }},
        {"diseases", [&] { return bool(registry.GetDiseasesView()); }},
        {"ambition reached", [&] { return bool(registry.AmbitionReachedPanelView()); }},
    };
    // The check is not fatal, so one run names every screen whose template is missing.
    for (const auto& [name, found] : screens)
        EXPECT_TRUE(found()) << name;
}

TEST_F(MenuHost, EachFurtherScreenGetsAButtonThatFitsBesideTheHubAndEntersItsState) {
    // The entry below pairs the events template with the calendar's state. That mismatch lets the
    // last check tell that pressing the button runs Enter and does not go by the template.
    const auto entersTheCalendar = [](MainMenuStateMachine& states) { states.Enter<DailyScreenState>(); };
    // Static, so the entries outlive the test body in case the hub still refers to them. Six equal
    // entries are enough, as each call below is expected to add a button of its own.
    static const std::vector<MainMenuScreen> further(
        6, MainMenuScreen{.Template = "ui/menu/events", .Enter = entersTheCalendar}.OnHub("art/icons/common/moon",
                                                                                          "menu.events"));
    MainMenuMobileView& view = *Scenes::FindFirst<MainMenuMobileView>();
    const auto buttons = [] {
        std::vector<GameObject*> shown;
        // Children that are switched off take no room and are left out.
        for (GameObject* child : Hub("Root/Safe/More").Children())
            if (child->ActiveSelf()) shown.push_back(child);
        return shown;
    };
    const auto expectRoom = [&](std::initializer_list<Vec2> windows) {
        for (const Vec2& window : windows) {
            Screen::SetWindowSize(window);
            RunSeconds(1);
            // Read after the window has changed and settled, since the canvas scale depends on the
            // window.
            const float scale = Resolve<MainMenuContext>().RootCanvas().ScaleFactor();
            const std::string shape = std::to_string(int(window.x)) + "x" + std::to_string(int(window.y));
            for (GameObject* button : buttons()) {
                const std::optional<Rect> rect = VisibleScreenRect(*button);
                // A fatal failure here leaves only this lambda; the test goes on after the call.
                ASSERT_TRUE(rect) << shape;
                // The size is given in canvas units and scaled to the screen: at a scale of 1.5, a
                // button of 164 by 196 has to show 246 by 294. A button that is clipped or shrunk
                // to fit comes out smaller.
                EXPECT_NEAR(rect->Width, 164 * scale, 1) << shape << ": cut or squeezed";
                EXPECT_NEAR(rect->Height, 196 * scale, 1) << shape << ": cut or squeezed";
                // Parts of the hub with no visible rectangle at this shape are skipped, as nothing
                // can overlap them.
                for (std::string_view part : {"Root/Safe/Top", "Root/Safe/Stockpile", "Root/Safe/Name",
                                              "Root/Safe/Play", "Root/Safe/Buttons/Row"})
                    if (const std::optional<Rect> other = VisibleScreenRect(Hub(part)))
                        EXPECT_FALSE(rect->Overlaps(*other)) << shape << ": over " << part;
            }
        }
    };

    for (int i = 0; i < 3; ++i)
        view.AddScreenButton(further[i]);
    ASSERT_EQ(buttons().size(), 3U);
    EXPECT_EQ(buttons()[0]->Name(), "events");
    EXPECT_EQ(buttons()[0]->Find("Label")->GetComponent<Label>()->PlainText(), "Events");
    // Compares the assets themselves, so the icon has to be the very sprite that the entry names.
    EXPECT_EQ(buttons()[0]->Find("Icon")->GetComponent<Image>()->GetSprite().Get(),
              Content::Load<Sprite>("art/icons/common/moon").Get());
    expectRoom({{720, 1280}, {720, 1680}, {960, 1280}});
    // Added to the same hub, so the first three stay and the wide shapes have to find room for all
    // six.
    for (int i = 3; i < 6; ++i)
        view.AddScreenButton(further[i]);
    expectRoom({{1280, 720}, {1680, 720}, {1280, 960}});

    buttons()[0]->GetComponent<Button>()->OnClick.Raise();
    EXPECT_NE(dynamic_cast<DailyScreenState*>(Resolve<MainMenuStateMachine>().ActiveState()), nullptr);
}

} // namespace
} // namespace dravelund
