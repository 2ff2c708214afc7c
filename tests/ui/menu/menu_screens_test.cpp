/*
 * Checks the menu's screens as they stand in the launched game: heat, worlds, achievements,
 * diseases, the heroes hub and its stats. A test usually prepares storage or content, enters a
 * state of the menu's state machine, lets the game run on for some frames or seconds, and then
 * reads scene objects by their paths. The order matters, as several screens take up saved data
 * when they are entered. Buttons are mostly worked through their click event; a touch is injected
 * where whatever lies over the button has a say.
 */
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "engine/input/input.h"
#include "engine/particles/particle_system.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "ledger/achievements/achievement_data.h"
#include "meta/descent/heat_service.h"
#include "meta/diseases/decease_service.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/achievements_provider.h"
#include "shell/storage/providers/descend_mode_storage_provider.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/hero_records.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "support/game_test.h"
#include "ui/menu/achievements/achievements_list.h"
#include "ui/menu/achievements/achievements_view_model.h"
#include "ui/menu/descent/descent_screen_view.h"
#include "ui/menu/descent/descent_screen_view_model.h"
#include "ui/menu/descent/heat_screen_view.h"
#include "ui/menu/events/game_events_view.h"
#include "ui/menu/heroes/heroes_buttons.h"
#include "ui/menu/heroes/heroes_screen.h"
#include "ui/menu/heroes/stats_screen_view.h"
#include "ui/menu/host/main_menu_states.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/upgrade/upgrade_screen_view.h"
#include "ui/menu/upgrade/upgrade_screen_view_model.h"
#include "ui/menu/widgets/diseases_progress_panel.h"

#include <set>

namespace dravelund {
namespace {

// The hero's own abilities, written as its file would write them; gives back those it had.
std::vector<AssetRef<AbilityData>> SetHeroAbilitiesPool(HeroData& hero, std::vector<AssetRef<AbilityData>> pool) {
    // The pool is reached through the field table, under the name it has in content. The value
    // there is untyped, so the cast must name exactly the member's type. The loaded hero itself is
    // changed, so the caller has to put the returned pool back.
    const Fields fields = Fields::Of(hero);
    auto& field = *static_cast<std::vector<AssetRef<AbilityData>>*>(fields.Find("heroAbilitiesPool")->Value);
    return std::exchange(field, std::move(pool));
}

// The first three are counts of heat levels, the last two the expected shares of the bar's length.
struct FillCase {
    int Current, Max, Total;
    float Capacity, Target;
};

class HeatBarFill : public testing::TestWithParam<FillCase> {};

TEST_P(HeatBarFill, ASmallReachableShareStillShowsAStretchOfBar) {
    const FillCase& c = GetParam();
    // The capacity is the reachable share of all levels, but never too thin to see: 3 of 20 gives
    // 0.15 as it is, while 3 of 40 would be 0.075 and is shown as 0.13. In these cases the target
    // is the taken part of that capacity: 1 of 4 levels on a capacity of 0.2 gives 0.05. With
    // nothing reachable a stretch of 0.1 remains, and the target is 0.
    const HeatBarView::Fill fill = HeatBarView::FillOf(c.Current, c.Max, c.Total);
    EXPECT_FLOAT_EQ(fill.Capacity, c.Capacity);
    EXPECT_FLOAT_EQ(fill.Target, c.Target);
}

INSTANTIATE_TEST_SUITE_P(HeatBar, HeatBarFill,
                         testing::Values(FillCase{3, 3, 40, 0.13f, 0.13f}, FillCase{3, 3, 20, 0.15f, 0.15f},
                                         FillCase{1, 4, 20, 0.2f, 0.05f}, FillCase{0, 0, 24, 0.1f, 0}));

// 330 seconds are 5 minutes and 30 seconds; an hour and 123 seconds are 01:02:03. The day and its
// dot appear only once a whole day is full.
TEST(EndlessRecord, ReadsAsAClockAndCountsWholeDaysInFront) {
    EXPECT_EQ(InfinityGameEventView::FormatTime(TimeSpan::FromSeconds(330)), "00:05:30");
    EXPECT_EQ(InfinityGameEventView::FormatTime(TimeSpan::FromHours(1) + TimeSpan::FromSeconds(123)), "01:02:03");
    EXPECT_EQ(InfinityGameEventView::FormatTime(TimeSpan::FromDays(1) + TimeSpan::FromSeconds(330)), "1.00:05:30");
}

class MenuScreens : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static IStorageService& Storage() { return Resolve<IStorageService>(); }
    // Returns the first one found and throws by type name when there is none, so a screen that is
    // not there fails the test with a message and not with a null reference.
    template <class T>
    static T& Only() {
        const Ref<T> found = Scenes::FindFirst<T>();
        if (!found) throw Error("No {0} in the menu", typeid(T).name());
        return *found;
    }
    // Raises the click event itself. No pointer is involved, so nothing lying over the button can
    // stop it, nor does it show that a player could press it.
    template <class T = UpgradeScreenView>
    static void Press(std::string_view path) {
        Only<T>().GetObject().Find(path)->template GetComponent<engine::Button>()->OnClick.Raise();
    }
    static std::string TextOf(const Component& parent, std::string_view path) {
        return parent.GetObject().Find(path)->GetComponent<Label>()->PlainText();
    }
};

TEST_F(MenuScreens, TheHeatBarsChainsBeginWhereItsReachEndsWhenTheBarChangesWidth) {
    Resolve<MainMenuStateMachine>().Enter<HeatScreenState>();
    RunSeconds(1.5);
    const HeatBarView& bar = Only<HeatBarView>();
    RectTransform& root = *bar.GetObject().GetComponent<RectTransform>();
    // Both bounds are measured anew at each call, because the loop below changes the layout
    // between readings.
    const auto track = [&] { return bar.GetObject().Find("Track")->GetComponent<RectTransform>()->WorldBounds(); };
    const auto chains = [&] {
        return bar.GetObject().Find("Track/Chains")->GetComponent<RectTransform>()->WorldBounds();
    };
    // The reach is a share of the track and not a length, so one reading serves for every width.
    const float reach = bar.GetObject().Find("Track/Capacity")->GetComponent<Image>()->FillAmount();
    // At a reach of 0 or 1 the chains would begin at an end of the track, and a wrong start could
    // pass unnoticed.
    ASSERT_GT(reach, 0);
    ASSERT_LT(reach, 1);
    // The width the bar already has comes first, so the untouched layout is checked by the same
    // measure as the changed ones.
    for (const float width : {root.Width(), 820.f, 1200.f}) {
        root.SetSizeDelta({width, root.SizeDelta().y});
        // Has the layout done now; otherwise the bounds read next could still be those of the
        // former width.
        Canvas::ForceUpdateCanvases();
        EXPECT_NEAR(chains().Min().x, track().Min().x + reach * track().Width, 0.5f) << width;
        EXPECT_NEAR(chains().Max().x, track().Max().x, 0.5f) << width;
    }
}

TEST_F(MenuScreens, WithNoHeatLeftThePointsLeftReadZeroAndNoRaiseCanBePressed) {
    Resolve<MainMenuStateMachine>().Enter<HeatScreenState>();
    RunSeconds(1);
    const HeatScreenView& screen = Only<HeatScreenView>();
    const GameObject& rows = *screen.GetObject().Find("Safe/Rows");
    // Counts the usable raise buttons over all rows, as the allowance is shared: taking a level in
    // one row has to shut the others too.
    const auto raisable = [&] {
        int usable = 0;
        for (const Ref<HeatConditionView>& row : rows.GetComponentsInChildren<HeatConditionView>())
            usable += row->GetObject().Find("More")->GetComponent<Button>()->IsUsable();
        return usable;
    };
    // The figures below hold for a player with no heat record, for whom exactly one level is open.
    ASSERT_EQ(Storage().DescendModeStorageProvider().GetHeatHighScore(0), 0);
    EXPECT_EQ(TextOf(screen, "Safe/Sum/Left"), "1 more can be taken on");
    EXPECT_GT(raisable(), 0);

    rows.Find("health/More")->GetComponent<Button>()->Click();
    EXPECT_EQ(TextOf(screen, "Safe/Sum/Left"), "0 more can be taken on");
    EXPECT_EQ(raisable(), 0);

    // Giving the level back must free the raise buttons again, so the limit follows the present
    // sum and is not set once and for all.
    rows.Find("health/Less")->GetComponent<Button>()->Click();
    EXPECT_EQ(TextOf(screen, "Safe/Sum/Left"), "1 more can be taken on");
    EXPECT_GT(raisable(), 0);
}

TEST_F(MenuScreens, AWorldThatPaysNothingShowsNoRewardItsHeatCountsFromOneAndItsRankReadsAsItStands) {
    // Takes over the first world and sets both rewards to zero, so that only the missing reward
    // sets it apart.
    WriteContent("test/poor", "{like: descent/worlds/first, goldRewardPerLevel: 0, keysRewardPerLevel: 0}");
    DescentWorldUiElement& element = *Only<DescentScreenMobileView>().Elements().at(0);
    // An element already in the scene is set up again with other data. The best heat of 0 is shown
    // as 1, and the share 0.25 is shown as 25.0%.
    element.Setup(*Content::Load<DescentWorldConfig>("test/poor"), true, 0, 0.25f);
    EXPECT_EQ(TextOf(element, "Reward/Label"), "");
    EXPECT_EQ(TextOf(element, "Heat/Label"), "Best heat 1");
    EXPECT_EQ(TextOf(element, "BetterThan/Label"), "Hotter than 25.0% of the damned") << "also with nothing won";
    // A share of 0.004 keeps its one decimal and reads 0.4%; it is not rounded away to zero.
    element.Setup(*Content::Load<DescentWorldConfig>("test/poor"), true, 2, 0.004f);
    EXPECT_EQ(TextOf(element, "BetterThan/Label"), "Hotter than 0.4% of the damned");
}

TEST_F(MenuScreens, TheHeatBarsTipSparksAtTheReachAlsoWhenTheBarOpensThereUnmoved) {
    auto& menu = Resolve<MainMenuStateMachine>();
    menu.Enter<HeatScreenState>();
    RunSeconds(1);
    HeatScreenView& screen = Only<HeatScreenView>();
    // Takes the single level that a new player can reach, so the bar's fill ends exactly at its
    // reach.
    screen.GetObject().Find("Safe/Rows/health/More")->GetComponent<Button>()->Click();
    RunSeconds(1.5);
    menu.Enter<DescentScreenState>();
    RunSeconds(1);
    const ParticleSystem& sparks = *screen.GetObject().Find("Safe/Bar/Track/Sparks")->GetComponent<ParticleSystem>();
    // The sparks have to be out before the screen opens again; otherwise those of the first visit
    // would satisfy the check below.
    ASSERT_FALSE(sparks.IsEmitting());

    menu.Enter<HeatScreenState>();
    RunSeconds(0.5);
    EXPECT_TRUE(sparks.IsEmitting()) << "the saved heat stands at the reach, where the bar already was";
}

TEST_F(MenuScreens, TheHeatScreenOpensOnItsSavedHeatWithoutSweepingOrPulsing) {
    auto& heat = Resolve<IHeatService>();
    // A copy is raised and then handed back to the service, before the screen is entered, so the
    // screen meets the level as saved and sees no change to animate.
    HeatConfiguration saved = heat.GetHeatConfiguration(0);
    saved.IncreaseCondition(*Content::Load<HeatCondition>("descent/heat/health"));
    heat.SetHeatConfiguration(0, saved);
    Resolve<MainMenuStateMachine>().Enter<HeatScreenState>();
    // Two frames are too few for a sweep to finish, so a fill already on its target means that it
    // was put there at once.
    RunFrames(2);
    const HeatScreenView& screen = Only<HeatScreenView>();
    const float fill = screen.GetObject().Find("Safe/Bar/Track/Fill")->GetComponent<Image>()->FillAmount();
    // One level taken out of one reachable, on the same total as the configuration, so the
    // expected fill comes from the bar's own rule.
    EXPECT_FLOAT_EQ(fill, HeatBarView::FillOf(1, 1, saved.TotalLevels()).Target);
    for (const Ref<HeatConditionView>& row :
         screen.GetObject().Find("Safe/Rows")->GetComponentsInChildren<HeatConditionView>())
        EXPECT_EQ(row->GetObject().Find("Level")->GetTransform().LocalScale().x, 1) << row->GetObject().Name();
}

TEST_F(MenuScreens, TheHeroesHubIsBuiltHiddenAsItHidesAndSoLetsTheMenuTurnWide) {
    // Turning is forbidden before the menu is loaded, so if the window turns below, the menu has
    // allowed it while being built.
    Screen::AllowAutoRotationToLandscape(false);
    Scenes::Load("scenes/main_menu");
    RunFrames(2);
    const Vec2i upright = Screen::WindowSize();
    // Width and height change places, which makes the upright window a wide one.
    Screen::SetWindowSize({upright.y, upright.x});
    RunFrames(2);
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    // The window belongs to the whole program and not to this scene, so it is put back as it was.
    Screen::SetWindowSize(upright);
}

TEST_F(MenuScreens, ANewlyOpenedWorldIsUnlockedOnceAndTheScreenStaysOpenMeanwhile) {
    DescendModeStorageProvider& saved = Storage().DescendModeStorageProvider();
    saved.SetUnlockedWorldIdx(2);
    // With world 2 open and 0 the last one seen, two worlds are new, yet a single sequence is to
    // play.
    saved.SetLastSceneWorldUnlockSequenceIdx(0);
    auto& menu = Resolve<MainMenuStateMachine>();
    menu.Enter<DescentScreenState>();
    // No frame has run since the state was entered, so the index is stored on entering and not
    // when the sequence ends.
    EXPECT_EQ(saved.GetLastSeenWorldUnlockSequenceIdx(), 2) << "only the latest, and at once";
    RunSeconds(0.5);
    // The request is made half a second into the sequence and has to be refused; the same request
    // after 2.5 seconds more goes through.
    Only<DescentScreenMobileView>().RequestScreenClose();
    EXPECT_NE(dynamic_cast<DescentScreenState*>(menu.ActiveState()), nullptr) << "not while a world opens";
    RunSeconds(2.5);
    Only<DescentScreenMobileView>().RequestScreenClose();
    EXPECT_NE(dynamic_cast<MainMenuState*>(menu.ActiveState()), nullptr);
}

TEST_F(MenuScreens, AnOpenedIndexPastTheLastWorldUnlocksTheLastWorld) {
    DescendModeStorageProvider& saved = Storage().DescendModeStorageProvider();
    saved.SetUnlockedWorldIdx(99);
    auto& menu = Resolve<MainMenuStateMachine>();
    menu.Enter<DescentScreenState>();
    // The stored index is kept as it came and not cut down to the last world; only the choice of
    // which world to open is limited.
    EXPECT_EQ(saved.GetLastSeenWorldUnlockSequenceIdx(), 99);
    RunSeconds(0.5);
    Only<DescentScreenMobileView>().RequestScreenClose();
    // The refusal to close is the sign that a sequence is playing at all, and so that an index
    // past the end still found a world.
    EXPECT_NE(dynamic_cast<DescentScreenState*>(menu.ActiveState()), nullptr) << "the last world is opening";
}

TEST_F(MenuScreens, ReadyAchievementsComeFirstAndFinishedOnesLastAndAClaimTakesOnePart) {
    auto& kills = *Content::Load<KillAnyEnemyAchievementData>("achievements/general/kills");
    auto& revolver = *Content::Load<AbilityLevelAchievementData>("abilities/revolver/achievement");
    // 3000 kills pass the goals of 500 and 2500 but not that of 10000, so two parts are ready and
    // a third stays open.
    Storage().Achievements().Data().KillAnyEnemyAchievementStorageData.KilledEnemiesCount = 3000;
    revolver.AddProgress(AchievementRecordsOf(Storage()), revolver.MaxLevel());
    Resolve<MainMenuStateMachine>().Enter<AchievementsState>();

    const AchievementsList& list = Only<AchievementsList>();
    // Finds a row by the address of its achievement, so it has to be given the loaded asset itself
    // and not an equal copy.
    const auto rowOf = [&](const BaseAchievementData& achievement) -> BaseAchievementView& {
        for (const auto& [data, row] : list.Rows())
            if (data.Get() == &achievement) return *row;
        throw Error("No row");
    };
    // The place among the siblings is the order in which the list shows its rows.
    const auto place = [&](const BaseAchievementData& achievement) {
        return rowOf(achievement).GetObject().SiblingIndex();
    };
    EXPECT_EQ(place(kills), 0);
    EXPECT_EQ(place(revolver), 1);
    // A count past its goal reads as it stands, on a full bar.
    EXPECT_EQ(TextOf(rowOf(kills), "Progress/Label"), "3000/500");
    EXPECT_FLOAT_EQ(rowOf(kills).GetObject().Find("Progress/Fill")->GetComponent<Image>()->FillAmount(), 1);

    WalletProvider& wallet = Storage().Wallet();
    const int gold = wallet.Gold().Value();
    Button& take = *rowOf(kills).GetObject().Find("Take")->GetComponent<Button>();
    // One press takes one part: 150 gold for the first and 400 for the second, which makes 550
    // together.
    take.OnClick.Raise();
    EXPECT_EQ(wallet.Gold().Value(), gold + 150);
    EXPECT_EQ(TextOf(rowOf(kills), "Progress/Label"), "3000/2500") << "the next part is ready too";
    take.OnClick.Raise();
    EXPECT_EQ(wallet.Gold().Value(), gold + 550);
    EXPECT_EQ(TextOf(rowOf(kills), "Progress/Label"), "3000/10000");
    // 3000 of 10000 fills three tenths of the bar.
    EXPECT_FLOAT_EQ(rowOf(kills).GetObject().Find("Progress/Fill")->GetComponent<Image>()->FillAmount(), 0.3f);
    EXPECT_FALSE(take.Interactable());
    // Raising the event passes by the button's disabled state, so the claim itself has to find
    // nothing ready and pay nothing.
    take.OnClick.Raise();
    EXPECT_EQ(wallet.Gold().Value(), gold + 550) << "nothing more is ready";

    Resolve<AchievementsViewModel>().TakeEverything();
    // The rows are put in order when the screen is entered, so it is left and entered again before
    // the places are read.
    Resolve<MainMenuStateMachine>().Enter<MainMenuState>();
    Resolve<MainMenuStateMachine>().Enter<AchievementsState>();
    EXPECT_EQ(place(revolver), static_cast<int>(list.Rows().size()) - 1) << "finished";
    EXPECT_TRUE(rowOf(revolver).GetObject().Find("Take/Received")->ActiveSelf());
}

TEST_F(MenuScreens, TheDiseasePanelUncoversTheTakenSlotsAndTakesNoPresses) {
    // The smallest slot the panel can bind to: a mask that covers it and a button of its own.
    WriteContent("test/slot", R"(
components: [HeroDeceaseView: {maskCanvasGroup: Mask, button: .}, Button, Image]
children: {Mask: {components: [CanvasGroup, Image]}})");
    WriteContent("test/panel", R"(
components:
  - DiseasesProgressPanel: {diseaseViews: [A/Slot, B/Slot, C/Slot], progressSlider: Slider, heroPreview: Hero}
children:
  A: {children: {Slot: {like: test/slot}}}
  B: {children: {Slot: {like: test/slot}}}
  C: {children: {Slot: {like: test/slot}}}
  Slider: {components: [Slider]}
  Hero: {components: [Image]})");
    WriteContent("test/diseases", "{like: diseases/registry, maxHeroDeceases: 3}");
    // A service of its own, so that the limit of three applies here without touching the one the
    // game uses.
    DeceaseService diseases(*Content::Load<DeceaseConfiguration>("test/diseases"), Storage(),
                            Resolve<IGameStartupService>());
    DiseasesProgressViewModel model(diseases);
    const Ref<DiseasesProgressPanel> panel =
        Instantiate(LoadTemplate<DiseasesProgressPanel>("test/panel"),
                    {.Parent = &Resolve<MainMenuContext>().RootCanvas().GetObject()});
    panel->SetViewModel(model);
    model.Show();
    // The amount is set on the model directly, without infecting a hero, and the view is then told
    // to apply it at once.
    model.ActiveDiseasesAmount = 2;
    panel->ForceSetView();
    const auto covered = [&](std::string_view slot) {
        return panel->GetObject().Find(std::string(slot) + "/Slot/Mask")->ActiveSelf();
    };
    // Slots are uncovered from the first on, as many as are taken: two of three leave only C under
    // its mask.
    EXPECT_FALSE(covered("A"));
    EXPECT_FALSE(covered("B"));
    EXPECT_TRUE(covered("C"));
    EXPECT_FALSE(panel->GetObject().Find("A/Slot")->GetComponent<Button>()->Interactable());
    // Two taken out of the limit of three.
    EXPECT_FLOAT_EQ(panel->GetObject().Find("Slider")->GetComponent<Slider>()->Value(), 2.f / 3);
}

// The heroes hub stands on the moon and the graves. In the picture the hill of graves rises from two thirds of its
// height and bare ground lies below four fifths; on every upright screen the buttons at the foot stand between the
// two, so that no band of bare ground lies between the graves and the buttons.
TEST_F(MenuScreens, TheHeroesHubsButtonsStandOnTheHillOfGravesAtEveryHeight) {
    // Both are shares of the picture's height counted down from its top, so the larger number lies
    // lower on the screen.
    constexpr float HillTop = 2 / 3.f, BareGround = 0.8f;
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    const GameObject& hub = Only<UpgradeScreenView>().GetObject();
    const engine::Image& picture = *hub.Find("Root/Backdrop/Picture")->GetComponent<engine::Image>();
    for (const Vec2i& window : {Vec2i{600, 1400}, Vec2i{720, 1280}, Vec2i{900, 1200}}) {
        Screen::SetWindowSize(window);
        RunSeconds(0.5);
        const Rect area = RectTransform::Of(&picture.GetObject())->WorldBounds();
        const Vec2 shape = picture.GetSprite()->Shape().FullSize;
        // The picture covers its area and keeps its shape, so the greater of the two ratios is the
        // scale and the rest hangs over. A square of 1000 in an area of 600 by 1400 is drawn at
        // 1.4, as 1400 by 1400 around the same centre.
        const float cover = std::max(area.Width / shape.x, area.Height / shape.y);
        const Rect drawn = Rect::Around(area.Center(), shape * cover);
        // World y grows upwards, so a share counted from the top is taken off the upper edge.
        const auto rowAt = [&drawn](float share) { return drawn.Max().y - share * drawn.Height; };
        const float buttons = RectTransform::Of(hub.Find("Root/Heroes/Safe/Bottom/Paintings"))->WorldBounds().Max().y;
        // The buttons' upper edge has to lie below the top of the hill and no lower than where the
        // bare ground begins.
        EXPECT_LT(buttons, rowAt(HillTop)) << window.x << "x" << window.y << ": the graves behind the buttons";
        EXPECT_GE(buttons, rowAt(BareGround)) << window.x << "x" << window.y << ": bare ground above the buttons";
    }
}

// The mind's button wears its lock until the mind is open, and the lock takes the press: the locked button opens
// nothing, the open one opens the mind.
TEST_F(MenuScreens, TheMindsButtonOpensTheMindOnlyWithoutItsLock) {
    const AssetRef<HeroData> hero = Resolve<IGameStartupService>().Hero();
    // The hero is unlocked in both passes, so that the lock on the mind is all that differs
    // between them.
    Storage().HeroesProvider().GetHeroData(hero->CharacterId())->IsUnlocked = true;
    int opened = 0;
    for (const bool unlocked : {false, true}) {
        Storage().User().Data().TutorialProgressionData.MindUnlocked = unlocked;
        Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
        RunSeconds(1);
        Only<MindButton>().ConfigureMindButton(*hero);
        HeroesScreen& screen = Only<HeroesScreen>();
        // Subscribed and dropped again within each pass, so that one press is counted once.
        screen.MindButtonClickedEvent.Subscribe(this, [&opened] { ++opened; });
        const GameObject& button = *Only<UpgradeScreenView>().GetObject().Find("Root/Heroes/Safe/Bottom/Mind");
        ASSERT_EQ(button.Find("Lock")->ActiveSelf(), !unlocked);
        // A real touch at the button's centre, since it must land on whatever lies on top there;
        // raising the click event would go straight past the lock. Press and release are given a
        // frame each.
        for (const auto action : {platform::PointerAction::Press, platform::PointerAction::Release}) {
            engine::Input::Inject(platform::FingerEvent{
                .Action = action, .Position = RectTransform::Of(&button)->WorldBounds().Center()});
            RunFrames();
        }
        screen.MindButtonClickedEvent.Unsubscribe(this);
        // The count runs on over both passes: still 0 after the locked one and 1 after the open
        // one.
        EXPECT_EQ(opened, unlocked ? 1 : 0) << (unlocked ? "the open mind's button" : "the locked mind's button");
        Resolve<MainMenuStateMachine>().Enter<MainMenuState>();
        RunSeconds(1);
    }
}

// The mind's button has a dot that this screen never lights: whatever hero comes into view, the dot is out.
TEST_F(MenuScreens, AHeroInViewPutsOutTheMindsDot) {
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    RunSeconds(1);
    GameObject& dot = *Only<UpgradeScreenView>().GetObject().Find("Root/Heroes/Safe/Bottom/Mind/Dot");
    // The dot is lit by hand, so finding it out later shows that the screen put it out and not
    // merely that it was never lit.
    dot.SetActive(true);
    Resolve<MainMenuStateMachine>().Enter<MainMenuState>();
    RunSeconds(1);
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    RunSeconds(1);
    EXPECT_FALSE(dot.ActiveSelf()) << "shown again";
    // Lit once more, as scrolling to another hero is a second way of bringing one into view and
    // has to put it out as well.
    dot.SetActive(true);
    Only<HeroesScreen>().ScrollToElement(1);
    RunSeconds(1);
    EXPECT_FALSE(dot.ActiveSelf()) << "scrolled";
}

// The heroes' carousel chooses the next run's hero when it starts and when its centred card changes; showing it again
// on the same card chooses nothing, so whatever was chosen for the run meanwhile stands.
TEST_F(MenuScreens, TheHeroesChooseOnlyWhenTheCentredCardChanges) {
    IGameStartupService& startup = Resolve<IGameStartupService>();
    const std::vector<AssetRef<HeroData>>& heroes = Content::Load<CharactersPool>("heroes/registry/pool")->Characters();
    // Both heroes are unlocked beforehand, so that scrolling to the second one can end in a
    // choice.
    for (const AssetRef<HeroData>& hero : {heroes.at(0), heroes.at(1)})
        Storage().HeroesProvider().GetHeroData(hero->CharacterId())->IsUnlocked = true;
    int chosen = 0;
    // Counts each announced change of hero; the tests of coming back compare this count and not
    // the hero, which would look the same if it were chosen again.
    startup.HeroChangedEvent.Subscribe(this, [&chosen] { ++chosen; });
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    RunSeconds(1);
    EXPECT_GT(chosen, 0) << "the first showing chooses the hero it starts on";

    // Two ways of coming back to the same card: through the main menu, and through the skins,
    // which stay inside the hub.
    for (const bool skins : {false, true}) {
        const int before = chosen;
        if (skins) {
            Press("Root/Heroes/Safe/HeroMode/Skins");
            RunSeconds(1);
            Press("Root/Heroes/Safe/Top/Back");
        } else {
            Resolve<MainMenuStateMachine>().Enter<MainMenuState>();
            RunSeconds(1);
            Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
        }
        RunSeconds(1);
        EXPECT_EQ(chosen, before) << (skins ? "back from the skins" : "shown again");
    }

    // After the cases where nothing may be chosen, a changed card still has to choose its hero.
    Only<HeroesScreen>().ScrollToElement(1);
    RunSeconds(1);
    EXPECT_EQ(startup.Hero(), heroes.at(1));
    // The handler refers to a local of this test, so it has to go before the test returns.
    startup.HeroChangedEvent.Unsubscribe(this);
}

// Each figure on the heroes' and the outfits' cards stands with its feet on the same point of its card, however its
// frame lies around it.
TEST_F(MenuScreens, EveryFigureOnTheCarouselsStandsOnTheSamePointOfItsCard) {
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    RunSeconds(1);
    const GameObject& heroes = *Only<UpgradeScreenView>().GetObject().Find("Root/Heroes");
    // The skins are opened before anything is measured, so that their carousel has been shown and
    // laid out; the heroes' cards are read in the same pass.
    heroes.Find("Safe/HeroMode/Skins")->GetComponent<engine::Button>()->OnClick.Raise();
    RunSeconds(1);
    for (const std::string_view carousel : {"Safe/HeroMode/Carousel/Content", "Safe/SkinMode/Carousel/Content"}) {
        std::vector<Vec2> feet;
        for (const GameObject* card : heroes.Find(carousel)->Children()) {
            if (!card->ActiveSelf()) continue;
            const Ref<Image> figure = card->Find("Figure")->GetComponent<Image>();
            const SpriteShape& shape = figure->GetSprite()->Shape();
            const Rect area = RectTransform::Of(card->Find("Figure"))->WorldBounds();
            // The figure is fitted whole into its area, so here the lesser ratio is the scale, and
            // the full frame sits in the middle with its lower left corner at the point computed
            // next.
            const float scale = std::min(area.Width / shape.FullSize.x, area.Height / shape.FullSize.y);
            const Vec2 corner = area.Center() - shape.FullSize * scale / 2.0f;
            const Rect bounds = RectTransform::Of(card)->WorldBounds();
            // The pivot is counted from the trimmed part of the picture, so the trim's offset is
            // added to find it in the full frame. Taking off the card's corner and dividing by its
            // size gives a share of the card, which can be compared wherever the card has scrolled
            // to.
            feet.push_back((corner + (shape.TrimOffset + shape.Pivot) * scale - bounds.Min()) / bounds.Size());
        }
        // A single card would only be compared with itself.
        ASSERT_GT(feet.size(), 1U) << carousel;
        for (const Vec2& point : feet)
            EXPECT_NEAR(Length(point - feet.front()), 0, 0.01f) << carousel;
    }
}

// The blinking arrow that says the heroes' row scrolls lies over none of its cards, at any shape of the window.
TEST_F(MenuScreens, TheHeroesScrollHintLiesOverNoCard) {
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    const GameObject& carousel = *Only<UpgradeScreenView>().GetObject().Find("Root/Heroes/Safe/HeroMode/Carousel");
    // Three upright windows and two wide ones, since the row and its arrow are laid out anew for
    // each shape.
    for (const Vec2i& window :
         {Vec2i{600, 1400}, Vec2i{720, 1280}, Vec2i{900, 1200}, Vec2i{1280, 720}, Vec2i{2520, 1080}}) {
        Screen::SetWindowSize(window);
        RunSeconds(1);
        // Where a wide window letterboxes the hub the row runs on past the screen, and the arrow with it.
        const GameObject& arrow = *carousel.Find("Arrow");
        // A hidden arrow would overlap nothing, so it must be showing before its place says
        // anything.
        ASSERT_TRUE(arrow.ActiveInHierarchy()) << window.x << "x" << window.y;
        const Rect hint = RectTransform::Of(&arrow)->WorldBounds();
        for (const GameObject* card : carousel.Find("Content")->Children())
            if (card->ActiveInHierarchy())
                EXPECT_FALSE(RectTransform::Of(card)->WorldBounds().Overlaps(hint))
                    << window.x << "x" << window.y << ": over " << card->Name();
    }
}

// An ability that has no description is left out of the list, and said so.
TEST_F(MenuScreens, TheStatsLeaveOutAnAbilityWithoutADescription) {
    // An existing ability with its description set to null, so that nothing else keeps it out of
    // the list.
    WriteContent("test/bare", "{like: abilities/atomic_bomb/level1, abilityDescriptionData: ~}");
    HeroData& orphan = *Content::Load<HeroData>("heroes/orphan/hero");
    const std::vector<AssetRef<AbilityData>> pool = orphan.HeroAbilitiesPool();
    SetHeroAbilitiesPool(orphan, {Content::Load<AbilityData>("test/bare"), pool.front()});
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    StatsScreenView& stats = Only<StatsScreenView>();
    // The hero is set after the hub is entered, because the hub chooses one of its own when it is
    // first shown.
    Resolve<IGameStartupService>().SetHero(orphan);
    stats.Show();
    RunFrames(1);
    SetHeroAbilitiesPool(orphan, pool);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("AbilityDescription is missing on: bare"));
    // A set, as the hero's unique ability may also be the first of the pool and is then listed
    // only once.
    const std::set<const AbilityData*> listed{orphan.HeroUniqueAbility().Get(), pool.front().Get()};
    EXPECT_EQ(stats.GetObject()
                  .Find("Popup/Body/Pages/Abilities/List/Content")
                  ->GetComponentsInChildren<StatsAbilityView>()
                  .size(),
              listed.size());
}

// The names of the abilities stand at one size, that of the one that had to shrink most to fit its row.
TEST_F(MenuScreens, TheStatsShowEveryAbilityNameAtTheSizeOfTheLongest) {
    // The bomb takes its description from the entry above it, whose name key is cleared so that
    // the long written name is used.
    WriteContent("test", R"(
long: {like: abilities/atomic_bomb/description, nameKey: ~, itemName: An ability whose name runs far longer than its row}
bomb: {like: abilities/atomic_bomb/level1, abilityDescriptionData: long}
)");
    HeroData& orphan = *Content::Load<HeroData>("heroes/orphan/hero");
    const std::vector<AssetRef<AbilityData>> pool = orphan.HeroAbilitiesPool();
    SetHeroAbilitiesPool(orphan, {pool.front(), Content::Load<AbilityData>("test/bomb")});
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    StatsScreenView& stats = Only<StatsScreenView>();
    Resolve<IGameStartupService>().SetHero(orphan);
    stats.Show();
    // Some frames for the layout to settle and the common size to reach every row.
    RunFrames(3);
    // Put back before the assertion below, which leaves the test at once when it fails and would
    // leave the hero with the altered pool.
    SetHeroAbilitiesPool(orphan, pool);
    const auto views =
        stats.GetObject().Find("Popup/Body/Pages/Abilities/List/Content")->GetComponentsInChildren<StatsAbilityView>();
    ASSERT_GE(views.size(), 2u);
    const float size = views.front()->NameLabel().FontSize();
    // Without this, names that never had to shrink would also agree on one size and pass.
    EXPECT_LT(size, 50);
    for (const Ref<StatsAbilityView>& view : views)
        EXPECT_EQ(view->NameLabel().FontSize(), size);
}

TEST_F(MenuScreens, TheStatsDrawADamageTypeIconInItsOwnProportions) {
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    StatsScreenView& stats = Only<StatsScreenView>();
    stats.Show();
    RunFrames(1);
    const auto views =
        stats.GetObject().Find("Popup/Body/Pages/Abilities/List/Content")->GetComponentsInChildren<StatsAbilityView>();
    ASSERT_FALSE(views.empty());
    // A picture clearly wider than it is high, as one that is nearly square would look right even
    // if the icon were forced into a square.
    const AssetRef<Sprite> wide = Content::Load<Sprite>("art/ui/kit/bar");
    const float ratio = wide->Bounds().Width / wide->Bounds().Height;
    ASSERT_GT(ratio, 1.2f);
    const Ref<Image> icon = views.front()->GetObject().Find("Damage")->GetComponent<Image>();
    // The null comes first, so that the next icon also has to switch the image on again.
    views.front()->SetDamageTypeIcon(nullptr);
    EXPECT_FALSE(icon->Enabled()) << "a type without an icon draws none";
    views.front()->SetDamageTypeIcon(wide);
    EXPECT_TRUE(icon->Enabled());
    RunFrames(1);
    const Vec2 size = icon->GetRect().LocalRect().Size();
    EXPECT_NEAR(size.x / size.y, ratio, 0.01f);
}

TEST_F(MenuScreens, TheStatsListEachOfAHerosAbilitiesOnce) {
    Resolve<MainMenuStateMachine>().Enter<UpgradeState>();
    StatsScreenView& stats = Only<StatsScreenView>();
    for (const AssetRef<HeroData>& hero : Content::Load<HeroesRegistry>("heroes/registry/heroes")->Heroes()) {
        Resolve<IGameStartupService>().SetHero(*hero);
        stats.Show();
        RunFrames(1);
        // The expected list is the unique ability together with the pool; the set merges an
        // ability that stands in both.
        std::set<const AbilityData*> abilities{hero->HeroUniqueAbility().Get()};
        for (const AssetRef<AbilityData>& ability : hero->HeroAbilitiesPool())
            abilities.insert(ability.Get());
        std::set<std::string> names;
        const auto views = stats.GetObject()
                               .Find("Popup/Body/Pages/Abilities/List/Content")
                               ->GetComponentsInChildren<StatsAbilityView>();
        for (const Ref<StatsAbilityView>& view : views)
            EXPECT_TRUE(names.insert(view->NameLabel().PlainText()).second)
                << hero->CharacterId() << " lists " << view->NameLabel().PlainText() << " twice";
        // Distinct names alone would not reveal a missing ability, so the number of rows is
        // compared as well.
        EXPECT_EQ(views.size(), abilities.size()) << hero->CharacterId();
    }
}

} // namespace
} // namespace dravelund
