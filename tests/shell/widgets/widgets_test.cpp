/*
 * Builds small interface trees from YAML or templates, turns the screen or lets time pass, and
 * checks the resulting bounds, properties and events. The expected rectangles are in pixels with y
 * counted from the bottom, on a window that starts upright at 1080 by 1920. Several tests go
 * through a state and back, because a widget has to restore its first values as well as apply new
 * ones. The shutter test at the end runs in a game world instead.
 */
#include "core/ecs/world_provider.h"
#include "engine/base/time.h"
#include "engine/net/links.h"
#include "engine/scene/template.h"
#include "engine/ui/fitters.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_groups.h"
#include "kit/animation/image_sheet_animator.h"
#include "shell/widgets/notification_circle_view.h"
#include "shell/widgets/orientation/orientation_tracker.h"
#include "shell/widgets/popup_panel_view.h"
#include "shell/widgets/set_property_utility.h"
#include "shell/widgets/shared_image_fill.h"
#include "shell/widgets/shutter.h"
#include "support/ecs_test.h"
#include "support/ui_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Widgets : public UiTest {
protected:
    // Swaps the sides and runs one frame so that widgets can react before the caller looks. A
    // second call undoes the first.
    void Turn() {
        Screen::SetWindowSize({Screen::Height(), Screen::Width()});
        RunFrames();
    }
};

TEST_F(Widgets, TheTrackerAnnouncesEachTurnOnceAndTheEarlyEventFirst) {
    OrientationTracker& tracker = OrientationTracker::GetInstance();
    std::string heard;
    tracker.OrientationChangedEvent.Subscribe(this, [&] { heard += tracker.IsLandscape() ? "wide " : "upright "; });
    tracker.OrientationChangedEarlyEvent.Subscribe(this, [&] { heard += "early "; });
    Turn();
    // The tracker skips its first frame, which Turn has used up. The first of these two announces
    // the turn, and the second must add nothing.
    RunFrames(2);
    // A square window counts as upright, so this is a change from landscape.
    Screen::SetWindowSize({500, 500});
    RunFrames();
    EXPECT_EQ(heard, "early wide early upright ");
}

TEST_F(Widgets, TheTrackerLooksFromTheFrameAfterItStarts) {
    OrientationTracker& tracker = OrientationTracker::GetInstance();
    int heard = 0;
    tracker.OrientationChangedEvent.Subscribe(this, [&] { ++heard; });
    // The size changes before the tracker has run a frame. The turn must not be lost, only
    // announced one frame later.
    Screen::SetWindowSize({Screen::Height(), Screen::Width()});
    RunFrames();
    EXPECT_EQ(heard, 0);
    RunFrames();
    EXPECT_EQ(heard, 1);
}

TEST_F(Widgets, BackersChangeWhatTheyNameAndPutItBack) {
    Show(R"(
        Top:
          components: [UIOrientationController]
          children:
            Box:
              anchor: bottom-left
              size: [300, 200]
              components:
                - UIOrientationBaker: {landscape: {anchor: top-right}}
                - UIOrientationBaker#other: {enabled: false, landscape: {size: 50}}
                - GridLayoutGroupBacker: {enabled: false, landscape: {constraintCount: 5}}
                - GridLayoutGroup: {cellSize: 30}
            Wide: {active: false, components: [UIOrientationBaker: {landscape: {active: true}}]}
            Closed: {components: [UIOrientationBaker: {landscape: {scale: 2}}]}
            Words: {components: [Label: {text: a b, wrap: false}, RichTextLabelBacker: {landscape: {size: 30, wrap: true}}]}
            Moved: {components: [TransformParentUIBacker: {portrait: .., landscape: ../Wide}]})");
    // The backer of this object names only a scale, so neither turn may switch the object on
    // again.
    At("Top/Closed").GetObject().SetActive(false);
    Turn();
    // The box moves to the top right of 1920 by 1080: 1920 - 300 = 1620 and 1080 - 200 = 880. Its
    // size stays, because the baker that would set it to 50 is disabled.
    EXPECT_EQ(BoundsOf("Top/Box"), Rect(1620, 880, 300, 200));
    // Unlike the disabled baker above, the disabled GridLayoutGroupBacker still applies its count
    // of 5. The cell size, which it does not name, stays 30.
    EXPECT_EQ(At<GridLayoutGroup>("Top/Box").Settings(), GridSettings({.CellSize = Vec2(30), .ConstraintCount = 5}));
    // The object now hangs under Wide, so it is found by its new path, and it is active only
    // because the turn has also activated Wide.
    EXPECT_TRUE(At("Top/Wide/Moved").GetObject().ActiveInHierarchy());
    EXPECT_FALSE(At("Top/Closed").GetObject().ActiveSelf());
    EXPECT_TRUE(At<Label>("Top/Words").Wraps());
    EXPECT_EQ(At<Label>("Top/Words").FontSize(), 30);
    Turn();
    EXPECT_EQ(BoundsOf("Top/Box"), Rect(0, 0, 300, 200));
    // The YAML sets no count on the group itself; 2 is the value it had before the first turn.
    EXPECT_EQ(At<GridLayoutGroup>("Top/Box").Settings().ConstraintCount, 2);
    EXPECT_FALSE(At("Top/Wide").GetObject().ActiveSelf());
    EXPECT_FALSE(At<Label>("Top/Words").Wraps());

    // A key that the backer does not handle is an error that names the key, so a slip in the
    // content does not pass in silence.
    EXPECT_THAT(ErrorOf([&] { Show("Bad: {components: [ScaleBacker: {landscape: {size: 2}}]}"); }), HasSubstr("size"));
}

TEST_F(Widgets, AnElementsRecordHoldsItsTurnInTheWorld) {
    Show(R"(
        Top:
          components: [UIOrientationController]
          children:
            Tilted: {rotation: 90, children: {Arm: {components: [UIOrientationBaker: {landscape: {rotation: 0}}]}}})");
    Turn();
    // The parent is tilted by 90 degrees, so an angle of 0 means that the record is applied in
    // world space. As a local rotation it would leave the arm at 90.
    EXPECT_NEAR(At("Top/Tilted/Arm").Angle(), 0, 1e-4);
    Turn();
    EXPECT_NEAR(At("Top/Tilted/Arm").Angle(), std::numbers::pi / 2, 1e-4);
}

TEST(SetPropertyUtility, OnlyARealChangeIsStoredAndTold) {
    Color color{0.5f, 0.5f, 0.5f, 1};
    EXPECT_FALSE(SetPropertyUtility2::SetColor(color, {0.5f, 0.5f, 0.5f, 1}));
    // Only the alpha differs, and that is enough to count as a change.
    EXPECT_TRUE(SetPropertyUtility2::SetColor(color, {0.5f, 0.5f, 0.5f, 0.9f}));
    EXPECT_EQ(color.A, 0.9f);

    FitMode fit = FitMode::Unconstrained;
    EXPECT_FALSE(SetPropertyUtility2::SetStruct(fit, FitMode::Unconstrained));
    EXPECT_TRUE(SetPropertyUtility2::SetStruct(fit, FitMode::PreferredSize));
    EXPECT_EQ(fit, FitMode::PreferredSize);

    const auto shared = std::make_shared<int>(1);
    std::shared_ptr<int> stored;
    // Pointers are compared by identity: null over null and the same object again are no change,
    // while going back to null is one.
    EXPECT_FALSE(SetPropertyUtility2::SetClass(stored, std::shared_ptr<int>()));
    EXPECT_TRUE(SetPropertyUtility2::SetClass(stored, shared));
    EXPECT_FALSE(SetPropertyUtility2::SetClass(stored, shared));
    EXPECT_TRUE(SetPropertyUtility2::SetClass(stored, std::shared_ptr<int>()));
    EXPECT_EQ(stored, nullptr);
}

TEST_F(Widgets, FillersCoverWhatTheSafeAreaLeaves) {
    Screen::SetSafeAreaInsets({0, 0, 0, 120});
    Show("Screen: {like: ui/widgets/screen}");
    // The inset of 120 at the top leaves 1920 - 120 = 1800 for the safe part, and the top filler
    // starts where that ends.
    EXPECT_EQ(BoundsOf("Screen/Safe"), Rect(0, 0, 1080, 1800));
    EXPECT_EQ(BoundsOf("Screen/Top"), Rect(0, 1800, 1080, 120));
    Screen::SetSafeAreaInsets({120, 0, 0, 0});
    Turn();
    EXPECT_EQ(BoundsOf("Screen/Left"), Rect(0, 0, 120, 1080));
    // With no inset on its side, a filler shrinks to nothing.
    EXPECT_EQ(BoundsOf("Screen/Top").Height, 0);
}

TEST_F(Widgets, AFlexibleLineIsCentredAndShrinksToFit) {
    Show(R"(
        Line:
          anchor: bottom-left
          size: [400, 150]
          components: [FlexibleLineLayoutGroup: {spacing: 10}]
          children: {A: {}, B: {}, C: {}})");
    // Three children of 100 and two gaps of 10 take 320 of 400. Half of the remaining 80 goes in
    // front, so B starts at 40 + 100 + 10 = 150.
    EXPECT_EQ(BoundsOf("Line/B"), Rect(150, 25, 100, 100));
    At("Line").SetSize(Horizontal, 160);
    RunFrames();
    // 160 is half of the 320 needed, so children and gaps are both halved: B starts at 50 + 5 =
    // 55.
    EXPECT_EQ(BoundsOf("Line/B"), Rect(55, 50, 50, 50));
    EXPECT_EQ(Layout::OfContent(At("Line"), Horizontal).Preferred, 480);
    EXPECT_EQ(Layout::OfContent(At("Line"), Vertical).Preferred, 50);
}

TEST_F(Widgets, AFlexibleLineStandsInTheMiddleWhateverItsPaddingAndAlignment) {
    Show(R"(
        Line:
          anchor: bottom-left
          size: [400, 150]
          components: [FlexibleLineLayoutGroup: {spacing: 10, padding: [20, 0, 0, 0], align: left}]
          children: {A: {}, B: {}})");
    // The line takes 210, and (400 - 210) / 2 = 95. Neither the padding of 20 nor the left
    // alignment shifts it.
    EXPECT_EQ(BoundsOf("Line/A"), Rect(95, 25, 100, 100));
    EXPECT_EQ(BoundsOf("Line/B"), Rect(205, 25, 100, 100));
    At("Line").SetSize(Horizontal, 125);
    RunFrames();
    // The padding does count for the scale: (125 - 20) / 210 = 0.5. The line of 105 is then
    // centred in the full 125, so it starts at 10 and B at 10 + 50 + 5 = 65.
    EXPECT_EQ(BoundsOf("Line/B"), Rect(65, 50, 50, 50)) << "shrunk to the room left by the padding";
}

TEST_F(Widgets, AFitterAlsoSizesItsParent) {
    Show(R"(
        Frame:
          size: 500
          children:
            Row:
              components: [HorizontalLayoutGroup, CustomContentSizeFitter: {horizontal: PreferredSize}]
              children: {A: {size: 70}, B: {size: 50}})");
    // The row prefers 70 + 50 = 120 and passes that on to the frame. The height stays, as only the
    // horizontal axis is fitted.
    EXPECT_EQ(At("Frame").Size(), Vec2(120, 500));
    EXPECT_EQ(BoundsOf("Frame/Row"), BoundsOf("Frame"));
}

TEST_F(Widgets, APopupSlidesToItsPlaceHoweverOftenItIsInterrupted) {
    Show("Popup: {like: ui/kit/popup, active: false, position: [0, 100]}");
    auto& popup = At<PopupPanelView>("Popup");
    const auto& group = At<CanvasGroup>("Popup");
    std::vector<int> finished;
    popup.Open([&] { finished.push_back(1); });
    EXPECT_EQ(At("Popup").AnchoredPosition().y, 500);
    EXPECT_EQ(group.Alpha(), 0);
    RunFrames(2);
    // Closing in mid-slide turns off the raycasts at once, before the popup has faded.
    popup.Close();
    EXPECT_FALSE(group.BlocksRaycasts());
    RunFrames(2);
    popup.Open([&] { finished.push_back(2); });
    RunSeconds(0.5);
    // The callback of the interrupted opening is dropped, not run late.
    EXPECT_THAT(finished, ElementsAre(2));
    // The popup must end at its own place, 100, and not at the point where the second opening
    // caught it.
    EXPECT_NEAR(At("Popup").AnchoredPosition().y, 100, 0.01);
    EXPECT_EQ(group.Alpha(), 1);

    popup.Close();
    RunSeconds(0.2);
    // The fade ends before the object is switched off, so there is a moment when the popup is
    // invisible but still active.
    EXPECT_TRUE(group.Alpha() == 0 && popup.GetObject().ActiveSelf());
    RunSeconds(0.15);
    EXPECT_FALSE(popup.GetObject().ActiveSelf());
    popup.ShowInstantly();
    EXPECT_NEAR(At("Popup").AnchoredPosition().y, 100, 0.01);
}

TEST_F(Widgets, SmallOnesDoTheirOneThing) {
    Show(R"(
        Low: {components: [Image, BlinkingImage: {startColor: "#000000", interval: 0.5}]}
        High: {components: [Image, ImageSheetAnimator: {animations: art/enemies/imp, startAnimation: Idle}]}
        Both: {components: [SharedImageFill: {fill: 0.75, images: [{image: ../Low, endValue: 0.5},
                                                                   {image: ../High, startValue: 0.5}]}]}
        Link: {size: 200, components: [Button, OpenLinkButton: {link: "https://example.org"}]})");
    EXPECT_EQ(At<Image>("High").GetSprite()->Address(), "art/enemies/imp/Idle/1");
    // Low covers the fill from 0 to 0.5 and is full at 0.75. High covers the rest, so it shows
    // (0.75 - 0.5) / 0.5 = 0.5.
    EXPECT_EQ(At<Image>("Low").FillAmount(), 1);
    EXPECT_EQ(At<Image>("High").FillAmount(), 0.5f);
    RunSeconds(0.75);
    EXPECT_NEAR(At<Image>("Low").GetColor().R, 0.5, 0.1);

    std::string opened;
    Links::Opened().Subscribe(this, [&](const std::string& address) { opened = address; });
    Tap("Link");
    EXPECT_EQ(opened, "https://example.org");
    EXPECT_THAT(ErrorOf([] { Links::Open("file:///bin/sh"); }), HasSubstr("not a web"));
}

// Each swell and each return is a tween of its own, so both ends are met exactly whatever the frames' length, and the
// pulse keeps its rhythm instead of drifting by the leftover of every half.
TEST_F(Widgets, TheDotSwellsToItsFullSizeAndBackInEveryPulse) {
    Time::SetScale(18); // Frames of 0.3 s, which no half of the pulse is a whole number of.
    Show("Badge: {like: ui/widgets/notification}");
    At<NotificationCircleView>("Badge").Show();
    const auto scale = [&] { return At("Badge/Dot").GetObject().GetTransform().LocalScale().x; };
    std::vector<float> ends;
    // The comparison is exact on purpose: a pulse that ran past its end by part of a frame would
    // never give 1.1.
    for (int frame = 0; frame < 50; ++frame, RunFrames())
        if (scale() == 1 || scale() == 1.1f) ends.push_back(scale());
    EXPECT_THAT(ends, testing::IsSupersetOf({1.f, 1.1f}));
    EXPECT_GE(std::ranges::count(ends, 1.1f), 3); // 15 s: at least three swells.

    At("Badge").GetObject().SetActive(false);
    At("Badge").GetObject().SetActive(true);
    // Switching the badge off and on must not leave the dot at whatever size the pulse had
    // reached.
    EXPECT_EQ(scale(), 1);
}

using WorldWidgets = EcsTest;

TEST_F(WorldWidgets, TheShutterClosesOnTheHeroWhileTheRunIsPaused) {
    WorldProvider::GetInstance().Worlds().SetHero(NewEntityAt({3, 4}));
    const auto shutter = Instantiate(LoadTemplate<Shutter>("presentation/shutter"));
    const GameObject& iris = *shutter->GetObject().Find("Effect/Iris");
    bool covered = false;
    shutter->OnShowedEvent.Subscribe(this, [&] { covered = true; });
    Clock->PauseGame();
    shutter->Show();
    // RunUntil counts frames, so the shutter closes in about 15 of them although the game clock
    // stands still.
    EXPECT_NEAR(RunUntil([&] { return covered; }), 15, 1);
    EXPECT_THAT(iris.GetTransform().Position(), IsAt(3, 4));
    EXPECT_EQ(iris.GetTransform().LocalScale(), Vec3(0));
    shutter->Hide();
    RunUntil([&] { return !iris.ActiveInHierarchy(); });
}

} // namespace
} // namespace dravelund
