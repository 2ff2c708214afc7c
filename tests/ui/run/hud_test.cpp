/*
 * Starts a stage and checks what the run's HUD shows and how it reacts, from the kill counter and
 * pause button to the stats panels. Each test starts a stage first, then changes the view model,
 * publishes a global event, presses a button or resizes the window, lets frames or seconds pass,
 * and reads the widgets by their path under the root canvas. The settings and stats panels are not
 * taken from the HUD: the tests create them from their templates under the same canvas. Where a
 * check follows a change with no frame between, the widget has to follow within the call itself.
 */
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/feedback/navigation_arrows.h"
#include "kit/camera/camera_controller.h"
#include "kit/vfx/vfx_events.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/storage_service.h"
#include "shell/widgets/joystick.h"
#include "support/stage_test.h"
#include "ui/run/game_context.h"
#include "ui/run/hud/hud_panels.h"
#include "ui/run/hud/hud_view.h"
#include "ui/run/hud/hud_view_model.h"
#include "ui/run/hud/inventory_panels.h"
#include "ui/run/popups/pick_up_range_upgrade.h"

namespace dravelund {
namespace {

// Finds the HUD by its place, not by its type: it is the first child of the root canvas, and each
// path given to Part starts there. A screen put before it would send those lookups to the wrong
// object, which is why the first test checks that this child carries a HudView.
class Hud : public StageTest {
protected:
    GameObject& HudObject() const { return Resolve<GameContext>().RootCanvas().GetObject().Child(0); }
    // The path must name an existing object, since the result of the search is dereferenced at
    // once.
    GameObject& Part(std::string_view path) const { return *HudObject().Find(path); }
    HudViewModel& ViewModel() const { return Resolve<HudViewModel>(); }
};

TEST_F(Hud, LiesBeneathTheOtherScreensAndFollowsTheHero) {
    StartStage();
    GameObject& canvas = Resolve<GameContext>().RootCanvas().GetObject();
    ASSERT_GT(canvas.ChildCount(), 0);
    EXPECT_TRUE(canvas.Child(0).GetComponent<HudView>());

    // Only one ability is given here, while the checks below want the first two slots active, so
    // one slot is expected to be in use from the stage's start.
    Give("abilities/whetstone/level1");
    Kill(NewEnemy("post"));
    // The kill has to pass through the view model to the label, which takes frames.
    RunFrames(3);
    EXPECT_EQ(ViewModel().KillAmount.Value(), 1);
    // The comparison is exact, so the space before the number counts as part of the text.
    EXPECT_EQ(Part("Safe/Top/Pills/Kills/Label").GetComponent<Label>()->PlainText(), " 1");
    EXPECT_TRUE(Part("Safe/Top/Slots").Child(0).ActiveSelf());
    EXPECT_TRUE(Part("Safe/Top/Slots").Child(1).ActiveSelf());
}

TEST_F(Hud, TheTutorialHidesThePauseButtonUntilItsLastStepFadesItIn) {
    StartStage();
    GameObject& pause = Part("Safe/Top/Pause");
    // The event goes to the GUI world and is acted on when frames run, so nothing may be checked
    // before them.
    Globals<ForceHidePauseButtonEvent>::Publish(WorldProvider::GuiWorld());
    RunFrames(2);
    EXPECT_FALSE(pause.ActiveSelf());
    // Inactive alone is not enough: the alpha must be zero too, so that the later fade starts from
    // nothing.
    EXPECT_EQ(pause.GetComponent<CanvasGroup>()->Alpha(), 0);

    Globals<ShowPauseButtonEvent>::Publish(WorldProvider::GuiWorld());
    RunFrames(3);
    EXPECT_TRUE(pause.ActiveSelf());
    // After three frames the button is active but not yet opaque, which tells a fade from a plain
    // switch.
    EXPECT_LT(pause.GetComponent<CanvasGroup>()->Alpha(), 1);
    RunSeconds(0.3);
    EXPECT_EQ(pause.GetComponent<CanvasGroup>()->Alpha(), 1);
}

TEST_F(Hud, TheAimingJoystickStaysInFullViewUntilFirstHeldAndThenDimsWhenLetGo) {
    StartStage();
    GameObject& aiming = Part("Controls/Aiming");
    // The alpha that dims belongs to the child Rest, not to the joystick's own object, which is
    // only switched on and off.
    const CanvasGroup& stick = *aiming.Find("Rest")->GetComponent<CanvasGroup>();
    EXPECT_FALSE(aiming.ActiveSelf()) << "the Orphan does not aim";

    // No frame runs before the two checks that follow, so the view has to answer the changed value
    // inside SetValue.
    ViewModel().AimingJoystickIsActive.SetValue(true);
    EXPECT_TRUE(aiming.ActiveSelf());
    EXPECT_EQ(stick.Alpha(), 1) << "at once";
    RunSeconds(1);
    EXPECT_EQ(stick.Alpha(), 1);

    Joystick& joystick = *aiming.GetComponent<Joystick>();
    // One event serves for each press and release, so the id is the same throughout and the finger
    // lies on the middle of the ring.
    const PointerEvent finger{.Id = 1, .Position = joystick.RingBounds().Center()};
    joystick.OnPointerDown(finger);
    RunSeconds(1);
    EXPECT_EQ(stick.Alpha(), 1) << "held";
    joystick.OnPointerUp(finger);
    RunSeconds(1);
    // The first release is what allows dimming: a whole second before the first press left the
    // alpha at 1. The exact dimmed value is left open, as long as it is under a half.
    EXPECT_LT(stick.Alpha(), 0.5f);
    joystick.OnPointerDown(finger);
    RunSeconds(1);
    EXPECT_EQ(stick.Alpha(), 1);
}

// Even when, as in the tutorial, a rule picking the hero has turned the next run towards the hero's story.
TEST_F(Hud, ATutorialOffersNoRangeUpgrade) {
    // The scenario is a tutorial whose only rule picks the hero, which makes the change of the
    // next run happen during the stage.
    StartStage("", R"(gameMode: Tutorial, rules: {type: ScenarioRules, gameplayRules: [
        {type: HeroSelectionRule, hero: heroes/orphan/hero, heroSkin: heroes/orphan/defaultSkin}]})");
    RunSeconds(1);
    // Proves that the case is really met: the scenario held by the startup service no longer says
    // Tutorial, so a button that asked it for the mode would wrongly appear.
    ASSERT_NE(Resolve<IGameStartupService>().RunScenario()->GameMode(), GameModeEnum::Tutorial);
    // Asks for the whole hierarchy, so it makes no difference whether the button or a parent is
    // switched off.
    EXPECT_FALSE(Part("Safe/Top/Range").ActiveInHierarchy());
}

TEST_F(Hud, TheExperienceBarRunsToTheEndAtALevelUpAndStartsAgainFromEmpty) {
    StartStage();
    GuiExperiencePanel& panel = *Part("Safe/Top/Experience").GetComponent<GuiExperiencePanel>();
    const Image& bar = *Part("Safe/Top/Experience/Fill").GetComponent<Image>();
    // From empty, 0.8 of a bar at 0.75 a second takes about 1.07 seconds, so two seconds are
    // enough to come to rest.
    panel.UpdateExperienceBar(0.8f);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.8f);

    // 0.2 of a bar at 0.75 a second, then 0.3 more.
    panel.UpdateExperienceBar(0.3f);
    // A share below the one shown means a level-up, so the bar first goes on upwards: after 0.2
    // seconds it stands near 0.8 + 0.15 = 0.95.
    RunSeconds(0.2);
    EXPECT_GT(bar.FillAmount(), 0.9f);
    // The end is reached after 0.2 / 0.75, about 0.27 seconds. At 0.4 seconds the remaining 0.13
    // have filled about 0.1 of the new bar.
    RunSeconds(0.2);
    EXPECT_LT(bar.FillAmount(), 0.2f);
    // The new bar needs 0.3 / 0.75 = 0.4 seconds, so the whole way ends at about 0.67, well before
    // the 0.9 reached here.
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.3f);

    // Hidden, it takes the latest share at once.
    Part("Safe/Top/Experience").SetActive(false);
    // No time passes between this call and the check, so the fill cannot have got to 0.6 by
    // moving.
    panel.UpdateExperienceBar(0.6f);
    Part("Safe/Top/Experience").SetActive(true);
    EXPECT_FLOAT_EQ(bar.FillAmount(), 0.6f);
}

TEST_F(Hud, TheRunsSettingsShowAndSaveThePlayersSwitches) {
    StartStage();
    PreferencesProvider& preferences = StorageService::Instance().Preferences();
    // Set before the panel exists, so that the switch can only be off because the panel read the
    // preference.
    preferences.PlayMusic.SetValue(false);
    const Ref<GuiSettingsPanel> settings = Instantiate(LoadTemplate<GuiSettingsPanel>("ui/run/hud/settings/settings"),
                                                       Resolve<GameContext>().RootCanvas().GetObject());
    RunFrames();
    ToggleButton& music = *settings->GetObject().Find("Switches/Music")->GetComponent<ToggleButton>();
    ToggleButton& vibration = *settings->GetObject().Find("Switches/Vibration")->GetComponent<ToggleButton>();
    EXPECT_FALSE(music.IsOn());

    // The starting value is read rather than assumed; the first click must turn it over and the
    // second must bring it back.
    const bool vibrates = preferences.PlayVibration.Value();
    vibration.GetComponent<Button>()->Click();
    EXPECT_EQ(preferences.PlayVibration.Value(), !vibrates);
    EXPECT_EQ(vibration.IsOn(), !vibrates);
    vibration.GetComponent<Button>()->Click();
    EXPECT_EQ(preferences.PlayVibration.Value(), vibrates);

    // Shown without being reported.
    music.SetToggle(true);
    // SetToggle changes what the switch shows and leaves the preference at the false set above,
    // unlike a click.
    EXPECT_FALSE(preferences.PlayMusic.Value());
}

TEST_F(Hud, TheTracksCaptionShowsOnlyWhileTheMusicIsSwitchedOn) {
    StartStage();
    PreferencesProvider& preferences = StorageService::Instance().Preferences();
    RunSeconds(1);
    const Label& caption = *Part("Safe/Music").GetComponent<Label>();
    // An empty caption would make the checks of Enabled say nothing, so the test stops here
    // without a track.
    ASSERT_FALSE(caption.PlainText().empty()) << "a track plays";
    ASSERT_TRUE(preferences.PlayMusic.Value());
    EXPECT_TRUE(caption.Enabled());

    preferences.PlayMusic.SetValue(false);
    EXPECT_FALSE(caption.Enabled());
    preferences.PlayMusic.SetValue(true);
    EXPECT_TRUE(caption.Enabled());

    // A stage begun with the music off shows none from the start.
    preferences.PlayMusic.SetValue(false);
    GoToNextStage();
    RunSeconds(1);
    // Looked up again, because the caption found earlier belongs to the stage before.
    EXPECT_FALSE(Part("Safe/Music").GetComponent<Label>()->Enabled());
}

// The arrow to something off the screen runs along the view's edge, and at every shape stops short of the HUD's
// panels and of the screen's edges, whichever way the thing lies: as it is drawn, its sprite's corners bent by the
// camera's lens, which draws what lies near the edges further out.
TEST_F(Hud, TheArrowToSomethingOffTheScreenIsDrawnWholeAndNeverUnderTheHud) {
    StartStage();
    RunSeconds(1);
    // One target serves all cases. It starts at the origin and is moved for each direction, and
    // its arrow has to follow.
    const Entity target = WorldProvider::GameWorld().NewEntity();
    target.Set(PositionComponent(Vec2()));
    // The arrow is made in the game world, so the event goes there and not to the GUI world.
    Globals<CreateQuestNavigationArrowEvent>::Publish(WorldProvider::GameWorld(), {target});
    RunFrames(2);
    const Filter<NavigationArrowComponent, RefComponent<GameObject>> arrows(WorldProvider::GameWorld());
    ASSERT_EQ(arrows.Count(), 1);
    const SpriteRenderer& sprite = *arrows.First().template get<2>().Reference->GetComponent<SpriteRenderer>();
    // Gives the upright rectangle round the arrow as drawn: each corner of the sprite is taken to
    // the world, then through the lens, and the extremes are kept. Bending the sprite's whole
    // rectangle at once would miss the arrow's rotation.
    const auto arrowOnScreen = [&] {
        const Rect bounds = sprite.GetSprite()->Bounds();
        // The least starts at the largest float and the greatest at its negative, so the first
        // corner replaces both.
        Vec2 min(std::numeric_limits<float>::max()), max(-min);
        for (const Vec2& corner :
             {bounds.Min(), bounds.Max(), Vec2(bounds.X, bounds.Max().y), Vec2(bounds.Max().x, bounds.Y)}) {
            const Vec2 place(sprite.GetTransform().TransformPoint(Vec3(corner, 0)));
            // A rectangle of no size stands for the single point, since the lens function takes a
            // rectangle.
            const Rect drawn = CameraController::GetInstance().DrawnOnScreen(Rect::Around(place, {}));
            min = glm::min(min, drawn.Min());
            max = glm::max(max, drawn.Max());
        }
        return Rect::Between(min, max);
    };
    const std::vector<std::string> panels{"Safe/Top/Experience", "Safe/Top/Pause",  "Safe/Top/Pills", "Safe/Top/Slots",
                                          "Safe/Top/Range",      "Safe/Top/Timers", "Safe/Music"};
    for (const Vec2i& window :
         {Vec2i{720, 1680}, Vec2i{720, 1280}, Vec2i{960, 1280}, Vec2i{1680, 720}, Vec2i{1280, 720}, Vec2i{1280, 960}})
        for (int direction = 0; direction < 16; ++direction) {
            Screen::SetWindowSize(window);
            // Each step is an eighth of pi, or 22.5 degrees, so sixteen steps make a full circle;
            // step 4 points along positive y.
            const float angle = direction * std::numbers::pi_v<float> / 8;
            const Vec2 hero = Hero().Get<PositionComponent>().Position();
            // Set from the hero's present position, so the target stays 40 units away even if the
            // hero has moved.
            target.Get<PositionComponent>().SetPosition(hero + Vec2{std::cos(angle), std::sin(angle)} * 40.f);
            // Gives the camera and the arrow time to settle after the new window size and the new
            // direction.
            RunSeconds(2);
            const Rect arrow = arrowOnScreen();
            const std::string where = Format("{0}x{1}, towards {2}/16", window.x, window.y, direction);
            EXPECT_TRUE(arrow.X >= 0 && arrow.Y >= 0 && arrow.Max().x <= window.x && arrow.Max().y <= window.y)
                << where << " reaches past the screen's edge";
            for (const std::string& panel : panels) {
                // A panel that is not visible gives no rectangle and cannot be covered, so it
                // passes.
                const std::optional<Rect> rect = VisibleScreenRect(Part(panel));
                EXPECT_FALSE(rect && rect->Overlaps(arrow)) << where << " under " << panel;
            }
        }
}

// How far a label's ink lies inside a box on each side, in the units of the layout it is drawn in: left, bottom, right,
// top. Below zero where it reaches out.
Vec4 InkInside(Label& label, const Rect& box) {
    const RectTransform& rect = *RectTransform::Of(&label.GetObject());
    // World size of one layout unit. Dividing by it makes the margins independent of the window:
    // with 0.5 a unit, a gap of 6 in the world is a margin of 12.
    const float perUnit = rect.WorldBounds().Height / rect.Height();
    // The label must draw something, as the bounds are taken without a fallback.
    const Rect ink = label.DrawnBounds().value();
    return Vec4(ink.X - box.X, ink.Y - box.Y, box.Max().x - ink.Max().x, box.Max().y - ink.Max().y) / perUnit;
}

// The range button's level, at each level and in either language, keeps inside the button with a margin at every
// shape, upright and wide.
TEST_F(Hud, TheRangesLevelKeepsInsideItsButton) {
    constexpr float Margin = 12;
    StartStage();
    GameObject& button = Part("Safe/Top/Range");
    Label& level = *Part("Safe/Top/Range/Level").GetComponent<Label>();
    PickUpRangeUpgradeButton& range = *button.GetComponent<PickUpRangeUpgradeButton>();
    for (const char* language : {"en", "es"}) {
        // The language changes while the HUD is already up, so the label has to take the new text
        // without being created again.
        Resolve<IStorageService>().LocalizationData().SetSelectedTwoLetterISOLanguageName(language);
        for (const Vec2i& window : {Vec2i{720, 1680}, Vec2i{720, 1280}, Vec2i{420, 980}, Vec2i{960, 1280},
                                    Vec2i{1680, 720}, Vec2i{1280, 720}, Vec2i{2520, 1080}, Vec2i{1280, 960}}) {
            Screen::SetWindowSize(window);
            // Both ends are included, from no level reached to all three, as the text may differ
            // at the limits.
            for (int reached = 0; reached <= 3; ++reached) {
                range.SetLevel(reached, 3);
                RunFrames(2);
                const Vec4 inside = InkInside(level, RectTransform::Of(&button)->WorldBounds());
                // The smallest of the four sides is compared, so one check covers them all, in the
                // layout's units.
                EXPECT_GE(std::min({inside.x, inside.y, inside.z, inside.w}), Margin)
                    << language << ", " << window.x << "x" << window.y << ": " << level.PlainText();
            }
        }
    }
}

// The stage's banner opens over the field; a turn while it is open gives it the width of the new shape, as the turn
// gives the place it opens in, so that no part of its frame stands out past that place.
TEST_F(Hud, TheBannerTakesTheWidthOfAShapeThatTheScreenTurnsToWhileItIsOpen) {
    StartStage();
    GameObject& frame = Part("Safe/Banner/Frame");
    // The second pass opens the banner in the wide shape that the first one left, so both
    // directions of turning are tried.
    for (const Vec2i& turnedTo : {Vec2i{1280, 720}, Vec2i{720, 1280}}) {
        ViewModel().DisplayStageInformation();
        // Long enough for the banner to have opened, and short enough for it to be still there;
        // the assertions before and after the turn make sure of both.
        RunSeconds(2.5);
        ASSERT_TRUE(frame.ActiveSelf());
        Screen::SetWindowSize(turnedTo);
        RunSeconds(0.5);
        ASSERT_TRUE(frame.ActiveSelf());
        EXPECT_NEAR(RectTransform::Of(&frame)->Size().x, RectTransform::Of(&Part("Safe/Banner"))->Size().x, 0.5f)
            << "turned to " << turnedTo.x << "x" << turnedTo.y;
        // Lets the banner go before the next pass asks for it again.
        RunSeconds(4);
    }
}

// The turn button says which way the screen stands, and says the other the frame after it turns the screen.
TEST_F(Hud, TheTurnButtonSaysWhichWayTheScreenStands) {
    StartStage();
    const Ref<GuiSettingsPanel> settings = Instantiate(LoadTemplate<GuiSettingsPanel>("ui/run/hud/settings/settings"),
                                                       Resolve<GameContext>().RootCanvas().GetObject());
    RunFrames();
    GameObject& turn = *settings->GetObject().Find("Turn");
    const auto says = [&turn] { return turn.Find("Label")->GetComponent<Label>()->PlainText(); };
    // The first expected text depends on an upright start. A square window would count as upright
    // here too.
    ASSERT_FALSE(Screen::Width() > Screen::Height());
    EXPECT_EQ(says(), "Screen: upright");
    // Two clicks go there and back, so the test leaves the screen as it found it.
    for (const char* then : {"Screen: wide", "Screen: upright"}) {
        turn.GetComponent<Button>()->Click();
        RunFrames(1);
        EXPECT_EQ(says(), then);
        // The text is also held against the real window, so a label that changed without a turn
        // would fail.
        EXPECT_EQ(Screen::Width() > Screen::Height(), std::string_view(then) == "Screen: wide");
    }
}

TEST_F(Hud, TheStatsShowTheHerosLevelAndEachStatPlainOrAsAShare) {
    StartStage();
    const Ref<GuiStatsPart> stats = Instantiate(LoadTemplate<GuiStatsPart>("ui/run/hud/stats/stats"),
                                                Resolve<GameContext>().RootCanvas().GetObject());
    // The second value is the level, which the panel must show as "Level 4".
    Hero().Set(ExperienceComponent{0, 4});
    // A range that upgrades have multiplied to a float's every digit reads in seven digits at most, a whole one whole,
    // and a share the same.
    Hero().Set(PickUpRangeComponent{1.1f * 1.1f * 1.1f});
    Hero().Set(MaxHealthComponent{85});
    // The components were replaced directly, so the panel is told to read them again.
    stats->UpdateStats();
    const auto shown = [&](std::string_view stat) {
        return stats->GetObject().Find(Format("Stats/{0}/Value", stat))->GetComponent<Label>()->PlainText();
    };
    EXPECT_EQ(stats->GetObject().Find("Level")->GetComponent<Label>()->PlainText(), "Level 4");
    // The product is a float close to 1.331 but not exactly it. In seven digits it is 1.331000,
    // shown without the closing zeros.
    EXPECT_EQ(shown("PickUpRange"), "1.331");
    EXPECT_EQ(shown("MaxHealth"), "85");
    // The expected text is built from the hero's own value, so the check is about the percent sign
    // and not about the starting stats.
    EXPECT_EQ(shown("Cooldown"), Format("{0}%", Hero().Get<CooldownComponent>().GetClampedValue()));
    EXPECT_EQ(shown("MagicDamage"), Format("{0}%", Hero().Get<MagicDamageComponent>().GetClampedValue()));
}

TEST_F(Hud, TheStatsPanelSetsEachOfItsTenStatsPlainOrAsAShare) {
    StartStage();
    GuiStatsPanel& panel = *Instantiate(LoadTemplate<GuiStatsPanel>("ui/run/hud/stats/panel"),
                                        Resolve<GameContext>().RootCanvas().GetObject());
    // Each row ties a setter to the part of the path that names its label, the value to pass and
    // the exact text wanted. A new stat needs just a row.
    const struct {
        void (GuiStatsPanel::*Set)(float);
        std::string_view Stat;
        float Value;
        std::string_view Shown;
    } stats[] = {
        {&GuiStatsPanel::SetMaxHealth, "MaxHealth", 120, "120"},
        {&GuiStatsPanel::SetForce, "Force", 15, "15%"},
        {&GuiStatsPanel::SetCriticalHitChance, "CriticalHitChance", 7.5f, "7.5%"},
        {&GuiStatsPanel::SetCooldown, "Cooldown", 20, "20%"},
        {&GuiStatsPanel::SetSpeed, "Speed", 3.25f, "3.25"},
        {&GuiStatsPanel::SetProjectileCount, "ProjectileCount", 2, "2"},
        {&GuiStatsPanel::SetVampirism, "Vampirism", 4, "4%"},
        {&GuiStatsPanel::SetRegeneration, "Regeneration", 1.1f * 1.1f * 1.1f, "1.331%"},
        {&GuiStatsPanel::SetExperienceGain, "ExperienceGain", 110, "110%"},
        {&GuiStatsPanel::SetPickUpRange, "PickUpRange", 1.3775f, "1.3775"},
    };
    // All are set before any is read, so that a setter that writes another's text shows.
    for (const auto& stat : stats)
        (panel.*stat.Set)(stat.Value);
    for (const auto& stat : stats)
        EXPECT_EQ(panel.GetObject().Find(Format("Stats/{0}/Value", stat.Stat))->GetComponent<Label>()->PlainText(),
                  stat.Shown)
            << stat.Stat;
}

} // namespace
} // namespace dravelund
