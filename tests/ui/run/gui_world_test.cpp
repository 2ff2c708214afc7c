/*
 * Checks the systems that turn events of the gui world into calls on the HUD's view model, and the
 * views that answer them: timers, banners, toasts, cooldown bars, tint and blood moon. A test
 * subscribes to the view model, adds the systems it needs, calls StartGui and publishes events,
 * which the systems handle in the next frame's update. Systems have to be added before StartGui,
 * which builds the list once. Toast tests count in Reported how many notifications the controller
 * has finished with, shown or not.
 */
#include "core/ecs/clock/rate_component.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/globals_invoker.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gameplay/combat/player/player_components.h"
#include "kit/vfx/blood_moon_view.h"
#include "ledger/achievements/achievement_notifications.h"
#include "ledger/achievements/achievements_so.h"
#include "ledger/statistics/game_stats_collector.h"
#include "scenario/stage_events/notification_data.h"
#include "shell/widgets/gui_timer.h"
#include "shell/widgets/orientation/orientation_tracker.h"
#include "support/ecs_test.h"
#include "ui/run/hud/hud_panels.h"
#include "ui/run/hud/hud_view_model.h"
#include "ui/run/notifications/main_menu_notifications_controller.h"
#include "ui/run/notifications/notification_controller.h"
#include "ui/run/world/gui_systems.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A countdown at or below zero and a stopwatch at zero both give an empty text.
TEST(GuiTimer, ShowsMinutesAndSecondsAndNothingOnceACountdownIsOverOrAStopwatchHasNotBegun) {
    struct Case {
        int Seconds;
        bool IsStopwatch;
        const char* Shown;
    };
    // Minutes do not roll over into hours: 6000 seconds read 100:00. The cases at 30 and 29 stand
    // on either side of the point where timers start to pulse.
    for (const Case& shown :
         {Case{900, false, "15:00"}, Case{30, false, "00:30"}, Case{29, false, "00:29"}, Case{0, false, ""},
          Case{-5, false, ""}, Case{0, true, ""}, Case{61, true, "01:01"}, Case{6000, true, "100:00"}})
        EXPECT_EQ(GuiTimer::FormatTime(shown.Seconds, shown.IsStopwatch), shown.Shown) << shown.Seconds;
}

// The gui world with the systems under test, a canvas for what the HUD would show, and its view model.
class GuiWorld : public EcsTest {
protected:
    // The window starts upright, which the orientation test relies on. The content has to be
    // written before the template is loaded from it.
    GuiWorld() {
        Screen::SetWindowSize({1080, 1920});
        WriteContent("gui_canvas", "components: [Canvas]");
        WriteContent("samples", R"(
text: {type: TextNotification, textKey: hud.toast.horde, color: bone}
event: {type: EventNotification, textKey: hud.toast.blood_moon, icon: art/icons/common/moon, color: blood}
)");
        Root = Instantiate(LoadTemplate("gui_canvas"));
    }

    // The loop goes first, because its routine runs the systems every frame and must not wake up
    // once they are gone.
    ~GuiWorld() override {
        _loop.Reset();
        _systems.reset();
    }

    // Keeps the system until StartGui and hands the same pointer back, so a test can question it
    // later, for instance whether a queue is still draining.
    template <class T>
    std::shared_ptr<T> Add(std::shared_ptr<T> system) {
        _toAdd.push_back(system);
        return system;
    }

    void StartGui() {
        // The invoker comes first, then the systems under test in the order they were added. The
        // one-frame events are registered last, so an event is still there when those systems run.
        SystemList& systems = _systems.emplace(*Gui);
        systems.Add<GlobalsInvoker>();
        for (const std::shared_ptr<System>& system : _toAdd)
            systems.Add(system);
        systems.OneFrame<UpdateTimerEvent>()
            .OneFrame<InstantiateTimerEvent>()
            .OneFrame<DisplayScenarioInformationEvent>()
            .OneFrame<ShowNotificationEvent>();
        systems.Init();
        _loop.StartRoutine(UpdateEveryFrame());
    }

    // The HUD's toasts, as the HUD's view binds them.
    NotificationController& ShowToastsOnScreen(const std::string& address = "ui/run/hud/toasts/toasts") {
        // Returns the controller and also keeps it in Toasts, which IsOn needs: this must be
        // called before IsOn.
        Toasts = Instantiate(LoadTemplate<NotificationController>(address), *Root);
        // The listener captures its own reference by value and so does not depend on the fixture's
        // member.
        const Ref<NotificationController> toasts = Toasts;
        Hud.OnShowNotificationAsyncEvent.Subscribe(this, [toasts](std::shared_ptr<INotification> notification) {
            return toasts->ShowNotificationAsync(std::move(notification));
        });
        Toasts->OnNotificationShowedEvent.Subscribe(this, [this] { ++Reported; });
        return *Toasts;
    }

    bool IsOn(std::string_view view) const { return Toasts->GetObject().Find(view)->ActiveSelf(); }

    static std::shared_ptr<INotification> Sample(std::string_view name) {
        return Content::Load<BaseNotificationData>(Format("samples/{0}", name))->Share();
    }

    HudViewModel Hud;
    Ref<GameObject> Root;
    Ref<NotificationController> Toasts;
    // Counts the toasts the controller is done with, including those cut short, failed or of an
    // unknown kind.
    int Reported = 0;

private:
    Routine UpdateEveryFrame() {
        for (;;) {
            // Waiting comes before running, so the first update happens a frame after StartGui.
            // Everything a test publishes between two frames therefore falls into one update.
            co_await NextFrame();
            _systems->Run();
        }
    }

    std::vector<std::shared_ptr<System>> _toAdd;
    std::optional<SystemList> _systems;
    Owner _loop;
};

// Counts only after a frame has passed, so the count shows tasks that ran to their end, not merely
// listeners that were called.
Task<void> CountAfterAFrame(int* count) {
    co_await NextFrame();
    ++*count;
}

// A request of the HUD asks every listener, in the order they listened, and passes on the last one's answer.
TEST_F(GuiWorld, EveryListenerOfAHudRequestIsAskedAndTheLastAnswers) {
    const auto countdown = LoadTemplate<GuiTimer>("ui/run/hud/timers/countdown");
    std::vector<Ref<GuiTimer>> made;
    int shown = 0;
    for (int listener = 0; listener < 2; ++listener) {
        // The lambda returns a copy of the reference it stores, so the answer stays good when the
        // vector grows.
        Hud.OnInstantiateTimeEvent.Subscribe(
            this, [&](Template<GuiTimer> prefab) { return made.emplace_back(Instantiate(prefab, *Root)); });
        Hud.OnShowNotificationAsyncEvent.Subscribe(
            this, [&shown](const std::shared_ptr<INotification>&) { return CountAfterAFrame(&shown); });
    }

    const Ref<GuiTimer> answer = Hud.InstantiateTimer(countdown);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_EQ(answer.Get(), made[1].Get());
    // The task awaited is the last listener's. The frames after it leave time for the first one's
    // to finish as well.
    Await(Hud.ShowNotificationAsync(Sample("text")));
    RunFrames(2);
    EXPECT_EQ(shown, 2);
}

// Each timer keeps the scenario moment it counts down to, and an update event gives the time
// reached. Those already shown follow the clock together.
TEST_F(GuiWorld, TimersCountAgainstTheScenarioClockAndPulseOnlyInTheirLast29Seconds) {
    std::vector<Ref<GuiTimer>> timers;
    const auto countdown = LoadTemplate<GuiTimer>("ui/run/hud/timers/countdown");
    Hud.OnInstantiateTimeEvent.Subscribe(
        this, [&](Template<GuiTimer> prefab) { return timers.emplace_back(Instantiate(prefab, *Root)); });
    Add(std::make_shared<HandleUpdateTimerEventSystem>());
    Add(std::make_shared<HandleInstantiateTimerEventSystem>(Hud));
    StartGui();

    // Two in one update make one timer, from the first.
    Globals<InstantiateTimerEvent>::Publish(*Gui, {countdown, 30});
    // Comes in the same update as the 30 above and is dropped, so the first timer reads 00:30.
    Globals<InstantiateTimerEvent>::Publish(*Gui, {countdown, 45});
    RunFrames();
    Globals<InstantiateTimerEvent>::Publish(*Gui, {countdown, 60});
    RunFrames();
    // A later countdown to a moment already counted down to is not shown twice.
    Globals<InstantiateTimerEvent>::Publish(*Gui, {countdown, 60});
    RunFrames();
    ASSERT_EQ(timers.size(), 2u);
    const auto text = [](const Ref<GuiTimer>& timer) -> Label& {
        return *timer->GetObject().Find("Label")->GetComponent<Label>();
    };
    EXPECT_EQ(text(timers[0]).PlainText(), "00:30");
    EXPECT_EQ(text(timers[1]).PlainText(), "01:00");

    // With the clock at 25 the timers have 30 - 25 = 5 and 60 - 25 = 35 seconds left. The 0
    // published in the same update changes nothing.
    Globals<UpdateTimerEvent>::Publish(*Gui, {25});
    Globals<UpdateTimerEvent>::Publish(*Gui, {0});
    RunFrames(4);
    EXPECT_EQ(text(timers[0]).PlainText(), "00:05");
    EXPECT_EQ(text(timers[1]).PlainText(), "00:35");
    // Five seconds are within the last 29, so the first label is growing, while the second at 35
    // keeps its plain scale.
    EXPECT_GT(text(timers[0]).GetTransform().LocalScale().x, 1.01f);
    EXPECT_FLOAT_EQ(text(timers[1]).GetTransform().LocalScale().x, 1);

    // A pulse that cuts in on another keeps the scale reached so far as its own.
    Globals<UpdateTimerEvent>::Publish(*Gui, {26});
    // The clock at 26 leaves 4 seconds and starts a new pulse before the first has sunk back. The
    // label is then still enlarged a second later, because the new pulse rests on the enlarged
    // scale.
    RunSeconds(1);
    EXPECT_GT(text(timers[0]).GetTransform().LocalScale().x, 1.01f);
}

// The view model's calls are written down as text, so their order can be checked too: place,
// stage, heat, and last the one that opens the banner.
TEST_F(GuiWorld, TheStageBannerTakesTheFirstStageOfAnUpdateAndTheTutorialItsOwnLine) {
    std::vector<std::string> calls;
    Hud.OnDisplayTutorialInfoEvent.Subscribe(this, [&] { calls.push_back("tutorial"); });
    Hud.OnDisplayLocationNameEvent.Subscribe(this, [&](const std::string& name) { calls.push_back(name); });
    Hud.OnDisplayStageNameEvent.Subscribe(this,
                                          [&](int stage, int of) { calls.push_back(Format("{0}/{1}", stage, of)); });
    Hud.OnDisplayHeatInformationEvent.Subscribe(this, [&](int heat) { calls.push_back(Format("heat {0}", heat)); });
    Hud.OnDisplayStageInformationEvent.Subscribe(this, [&] { calls.push_back("open"); });
    Add(std::make_shared<HandleDisplayStageInformationEventSystem>(Hud));
    StartGui();

    Globals<DisplayScenarioInformationEvent>::Publish(
        *Gui, {.StageNumber = 2, .TotalStages = 3, .MapName = "Graveyard", .DisplayHeatLevel = true, .HeatLevel = 4});
    // Loses to the stage published before it in the same update, so no tutorial line appears.
    Globals<DisplayScenarioInformationEvent>::Publish(*Gui, {.IsTutorial = true});
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("Graveyard", "2/3", "heat 4", "open"));

    calls.clear();
    // For a tutorial the map's name and the stage numbers are passed over, though the event
    // carries them.
    Globals<DisplayScenarioInformationEvent>::Publish(
        *Gui, {.StageNumber = 1, .TotalStages = 1, .MapName = "Crypt", .IsTutorial = true, .HeatLevel = 9});
    RunFrames();
    EXPECT_THAT(calls, ElementsAre("tutorial", "open"));
}

// A toast takes about five seconds in all, and the waits below step from one to the next.
TEST_F(GuiWorld, ToastsShowOneAtATimeInTheOrderTheyCameAndTheSameOneTwice) {
    ShowToastsOnScreen();
    const auto queue = Add(std::make_shared<HandleShowNotificationEventSystem>(Hud));
    StartGui();

    Globals<ShowNotificationEvent>::Publish(*Gui, {Sample("text")});
    Globals<ShowNotificationEvent>::Publish(*Gui, {Sample("event")});
    RunFrames();
    EXPECT_TRUE(IsOn("Text"));
    EXPECT_FALSE(IsOn("Event"));
    RunSeconds(1);
    // Published while the first toast is still up, so it joins the end of the queue, behind the
    // event toast. Being the same as the first is no reason to drop it.
    Globals<ShowNotificationEvent>::Publish(*Gui, {Sample("text")});

    // In, four seconds, and out.
    RunSeconds(4.2);
    EXPECT_FALSE(IsOn("Text"));
    EXPECT_TRUE(IsOn("Event"));
    EXPECT_EQ(Reported, 1);
    // The third toast is now up, and the count of 2 stands for the text and event toasts before
    // it.
    RunSeconds(5);
    EXPECT_TRUE(IsOn("Text"));
    EXPECT_EQ(Reported, 2);
    RunSeconds(5);
    EXPECT_EQ(Reported, 3);
    // The drain ends with the queue, so the next event has to start it afresh.
    EXPECT_FALSE(queue->IsDraining());

    // A later one starts a drain of its own.
    Globals<ShowNotificationEvent>::Publish(*Gui, {Sample("event")});
    RunFrames();
    EXPECT_TRUE(IsOn("Event"));
    EXPECT_TRUE(queue->IsDraining());
}

// The three events reach the system in one update. It queues the first, stops at the null with an
// error, and does not get to the third.
TEST_F(GuiWorld, AMissingToastIsAnErrorThatDropsTheRestOfItsUpdateButNotWhatCameBefore) {
    ShowToastsOnScreen();
    const auto queue = Add(std::make_shared<HandleShowNotificationEventSystem>(Hud));
    StartGui();

    Globals<ShowNotificationEvent>::Publish(*Gui, {Sample("text")});
    Globals<ShowNotificationEvent>::Publish(*Gui, {nullptr});
    Globals<ShowNotificationEvent>::Publish(*Gui, {Sample("event")});
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Notification is null")));
    EXPECT_TRUE(IsOn("Text"));
    // Twelve seconds would be enough for two toasts, so a count of 1 shows that the third was
    // really dropped and not just late.
    RunSeconds(12);
    EXPECT_EQ(Reported, 1);
    EXPECT_FALSE(queue->IsDraining());
}

TEST_F(GuiWorld, AToastCutShortBySwitchingOffTheHudIsReportedOnceAndTheQueueGoesOn) {
    NotificationController& toasts = ShowToastsOnScreen();
    Add(std::make_shared<HandleShowNotificationEventSystem>(Hud));
    StartGui();

    Globals<ShowNotificationEvent>::Publish(*Gui, {Sample("text")});
    Globals<ShowNotificationEvent>::Publish(*Gui, {Sample("event")});
    RunSeconds(1);
    // The cut is reported within this very call, before any frame runs.
    toasts.GetObject().SetActive(false);
    EXPECT_EQ(Reported, 1);
    EXPECT_FALSE(IsOn("Text"));

    // The next is handed over to a controller that is off: it is reported at once, and not shown.
    RunFrames(2);
    EXPECT_EQ(Reported, 2);
    EXPECT_FALSE(IsOn("Event"));

    // Once the controller is on again the next toast is shown as usual, so the two cut short have
    // not left the queue stuck.
    toasts.GetObject().SetActive(true);
    Globals<ShowNotificationEvent>::Publish(*Gui, {Sample("text")});
    RunFrames();
    EXPECT_TRUE(IsOn("Text"));
    RunSeconds(6);
    EXPECT_EQ(Reported, 3);
}

TEST_F(GuiWorld, AToastWhoseViewFailsIsReportedOnceAndTheNextIsShown) {
    ShowToastsOnScreen();
    Add(std::make_shared<HandleShowNotificationEventSystem>(Hud));
    StartGui();

    // The enemy notification carries no sprite, which its view answers with an error.
    const auto noIcon = std::make_shared<KillEnemyAchievementNotification>(LocalizationKey("achievement.kills.500"),
                                                                           AssetRef<Sprite>());
    Globals<ShowNotificationEvent>::Publish(*Gui, {noIcon});
    Globals<ShowNotificationEvent>::Publish(
        *Gui, {std::make_shared<HeroLevelAchievementNotification>(LocalizationKey("achievement.kills.500"))});
    // A few frames are enough for the first to fail and the next to take its place. The failure
    // counts as reported, or the queue would wait for it without end.
    RunFrames(3);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no enemy icon")));
    EXPECT_EQ(Reported, 1);
    EXPECT_FALSE(IsOn("KillEnemy"));
    EXPECT_TRUE(IsOn("HeroLevel"));

    // Slide in, two seconds, and back.
    RunSeconds(4);
    EXPECT_EQ(Reported, 2);
    EXPECT_FALSE(IsOn("HeroLevel"));
}

// Calls the controller directly, with no system or queue between, so a new notification cuts in on
// the one being shown.
TEST_F(GuiWorld, AnAchievementSlidesFromItsStartPointEachTimeAndAnUnknownKindIsReportedAtOnce) {
    NotificationController& toasts = ShowToastsOnScreen();
    const Ref<Transform> view = toasts.GetObject().Find("HeroLevel")->GetTransform();
    const Vec3 start = toasts.GetObject().Find("AchievementStart")->GetTransform().Position();
    const Vec3 finish = toasts.GetObject().Find("AchievementFinish")->GetTransform().Position();
    const auto record = std::make_shared<HeroLevelAchievementNotification>(LocalizationKey("achievement.kills.500"));

    toasts.ShowNotification(record);
    EXPECT_FLOAT_EQ(view->Position().x, start.x);
    // By now the slide in is over and the view rests at its finish.
    RunSeconds(1.5);
    EXPECT_NEAR(view->Position().x, finish.x, 0.5f);
    // Cut short by the next: reported, and the next starts at the start point again.
    toasts.ShowNotification(record);
    EXPECT_EQ(Reported, 1);
    EXPECT_FLOAT_EQ(view->Position().x, start.x);

    struct Unknown : INotification {};
    toasts.ShowNotification(std::make_shared<Unknown>());
    // The count goes up by two: one for the record cut short by the unknown notification and one
    // for that notification itself, which no view can show.
    EXPECT_EQ(Reported, 3);
    EXPECT_FALSE(IsOn("HeroLevel"));
}

TEST_F(GuiWorld, TheMainMenuShowsTwoSoulUpgradePartsReachedTogetherOneAfterTheOther) {
    // Lays the menu's controller over the HUD's toasts and points it at the notification
    // controller on the same object. It has to be written before ShowToastsOnScreen loads it.
    WriteContent("menu_toasts", R"(
        like: ui/run/hud/toasts/toasts
        components: [MainMenuNotificationsController: {notificationController: ., achievements: achievements/registry}])");
    ShowToastsOnScreen("menu_toasts");
    const auto& soul = Content::Load<AchievementsSo>("achievements/registry")->MetaUpgradeAchievementData();
    ASSERT_TRUE(soul);
    // Both parts are raised before any frame runs. The controller has to hold the second back
    // until the first is done, or the second would cut it short.
    soul->OnCompleteAchievementPartEvent.Raise(
        std::make_shared<MetaUpgradeAchievementNotification>(LocalizationKey("achievement.kills.500")));
    soul->OnCompleteAchievementPartEvent.Raise(
        std::make_shared<MetaUpgradeAchievementNotification>(LocalizationKey("achievement.kills.2500")));
    RunFrames();
    EXPECT_TRUE(IsOn("MetaUpgrade"));
    // The first has come and gone and the second is up in the same view, so the view is on
    // although one is already reported. Another 3.9 seconds see the second off.
    RunSeconds(3.9);
    EXPECT_EQ(Reported, 1);
    EXPECT_TRUE(IsOn("MetaUpgrade"));
    RunSeconds(3.9);
    EXPECT_EQ(Reported, 2);
    EXPECT_FALSE(IsOn("MetaUpgrade"));
}

TEST_F(GuiWorld, CooldownBarsFillAsTheCooldownRunsOut) {
    Add(std::make_shared<ControlInventoryAbilityElementCooldownBarSystem>());
    StartGui();
    const float now = Clock->TotalTime();
    // The bar's fill is one minus the time ahead over the rate, kept between 0 and 1: 1 ahead of 2
    // gives 0.5, and 1 past gives a full bar. A rate of 0 counts as full.
    struct Case {
        float Rate, Ahead, Fill;
    };
    std::vector<std::pair<Ref<GameObject>, float>> bars;
    for (const Case& cooldown : {Case{2, 2, 0}, Case{2, 1, 0.5f}, Case{2, -1, 1}, Case{0, 0, 1}}) {
        // The ability lives in the game world and the bar's entity in the gui world, joined by the
        // component that holds both.
        const Entity ability = Game->NewEntity();
        ability.Set(RateComponent{cooldown.Rate, now + cooldown.Ahead});
        Ref<GameObject> bar = GameObject::Create("Bar");
        Gui->NewEntity().Set(InventoryAbilityElementComponent{bar->GetTransform(), ability});
        bars.emplace_back(bar, cooldown.Fill);
    }
    RunFrames(2);
    // The clock moves on during the two frames, so a bar may be slightly fuller than when it was
    // set up.
    for (const auto& [bar, fill] : bars)
        EXPECT_NEAR(bar->GetTransform().LocalScale().x, fill, 0.02f);
}

// Each second goes to one of two totals by the window's shape at that time, and to neither once
// the tracker is destroyed.
TEST_F(GuiWorld, PlayTimeIsCountedUprightOrWideUntilTheTrackerIsGone) {
    const Ref<OrientationTracker> tracker = OrientationTracker::GetInstance();
    (void)TakeErrors();
    Add(std::make_shared<TrackScreenOrientationUsageSystem>());
    StartGui();
    GameStats& stats = GameStatsCollector::GameStats();
    // The statistics may hold time from before, so the test measures from here.
    const float upright = stats.VerticalOrientationDuration, wide = stats.HorizontalOrientationDuration;
    RunSeconds(1);
    EXPECT_NEAR(stats.VerticalOrientationDuration - upright, 1, 0.05f);
    Screen::SetWindowSize({1920, 1080});
    RunSeconds(1);
    EXPECT_NEAR(stats.HorizontalOrientationDuration - wide, 1, 0.05f);

    tracker->GetObject().Destroy();
    // One frame runs after the destruction before the total is read, so that the comparison covers
    // only time without a tracker.
    RunFrames();
    const float counted = stats.HorizontalOrientationDuration;
    RunSeconds(1);
    EXPECT_EQ(stats.HorizontalOrientationDuration, counted);
}

TEST_F(GuiWorld, TheTintFadesFromWhereItIsAndIsSetAtOnceWhileItsObjectIsOff) {
    WriteContent("tint", "components: [Image, ColorFilterController: {image: .}]");
    const Ref<ColorFilterController> tint = Instantiate(LoadTemplate<ColorFilterController>("tint"), *Root);
    const Image& image = *tint->GetComponent<Image>();
    EXPECT_EQ(image.GetColor(), Color::Clear);

    // Halfway through a two-second fade from clear to white the alpha is 0.5.
    tint->SetColor(Color::White, 2);
    RunSeconds(1);
    EXPECT_NEAR(image.GetColor().A, 0.5f, 0.03f);
    // The new fade starts from the 0.5 reached, so a second later it stands at 0.25. Starting from
    // full white it would still be at 0.5.
    tint->SetColor(Color::Clear, 2);
    RunSeconds(1);
    EXPECT_NEAR(image.GetColor().A, 0.25f, 0.03f);
    RunSeconds(1.1);
    EXPECT_EQ(image.GetColor(), Color::Clear);

    tint->GetObject().SetActive(false);
    // No frame runs between this call and the check: while the object is off the colour has to be
    // set at once, without a fade.
    tint->SetColor(Color::White, 2);
    EXPECT_EQ(image.GetColor(), Color::White);
}

TEST_F(GuiWorld, TheBloodMoonGrowsInTurningAndShrinksToNothingStillTurning) {
    const Ref<BloodMoonView> moon = Instantiate(LoadTemplate<BloodMoonView>("ui/run/overlays/blood_moon"), *Root);
    const Transform& image = moon->GetObject().Find("Moon")->GetTransform();
    EXPECT_EQ(image.LocalScale(), Vec3(0));

    moon->Appear();
    RunSeconds(3.1);
    EXPECT_EQ(image.LocalScale(), Vec3(1));
    // A copy, so that the moon's further turning does not change what the last check compares
    // with.
    const Quat turned = image.LocalRotation();
    moon->Disappear();
    // Appearing takes up to three seconds and disappearing up to two, hence the waits of 3.1 and
    // 2.1.
    RunSeconds(2.1);
    EXPECT_EQ(image.LocalScale(), Vec3(0));
    EXPECT_NE(image.LocalRotation(), turned);
}

// Every appearance starts a turn of five degrees a second of its own.
TEST_F(GuiWorld, EachAppearanceTurnsTheBloodMoonFiveDegreesASecond) {
    const Ref<BloodMoonView> moon = Instantiate(LoadTemplate<BloodMoonView>("ui/run/overlays/blood_moon"), *Root);
    const Transform& image = moon->GetObject().Find("Moon")->GetTransform();
    // The second appearance adds its turn to the first, which is still running: 5 + 5 = 10 degrees
    // a second.
    for (const float degreesPerSecond : {5.0f, 10.0f}) {
        moon->Appear();
        const float before = image.LocalAngle();
        RunSeconds(1);
        // The angle is in radians, so the difference is turned into degrees before it is compared.
        EXPECT_NEAR((image.LocalAngle() - before) / Deg2Rad, degreesPerSecond, 0.2f);
    }
}

// The fraction is cut off, not rounded: 12.9 coins show as 12.
TEST_F(GuiWorld, CoinsAreTheWholeCoinsCollectedAndStayWithoutAHero) {
    const Entity hero = Game->NewEntity();
    hero.Set(CollectedCoinsComponent{12.9f});
    hero.Set(CollectedKeysComponent{3});
    WorldProvider::GetInstance().Worlds().SetHero(hero);
    Hud.UpdateCoinsAmount();
    Hud.UpdateKeysAmount();
    EXPECT_EQ(Hud.CoinsAmount.Value(), 12);
    EXPECT_EQ(Hud.KeysAmount.Value(), 3);
    // Changes the hero's own component in place. The view model shows the new amount after the
    // next update call.
    hero.Get<CollectedCoinsComponent>().Amount = 13;
    Hud.UpdateCoinsAmount();
    EXPECT_EQ(Hud.CoinsAmount.Value(), 13);

    // With the hero gone there is nothing to read, and the update keeps the last amount instead of
    // falling to zero.
    hero.Destroy();
    Hud.UpdateCoinsAmount();
    EXPECT_EQ(Hud.CoinsAmount.Value(), 13);
}

} // namespace
} // namespace dravelund
