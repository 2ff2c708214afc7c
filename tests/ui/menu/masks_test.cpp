/*
 * Checks that a highlight mask in the menu waits for the overlay lock before it dims the screen,
 * gives the lock back when hidden, and lets presses through only at its hole. One fixture puts a
 * mask from a template on the overlay canvas and drives it by Show and Hide; another takes masks
 * that already sit in the hub and taps at screen points, so real hit testing decides who gets the
 * press. Showing needs simulated time to run before it is checked, whereas hiding is expected to
 * work within the call. The last fixture needs no menu and checks the RectFit component that lays
 * one rectangle over another.
 */
#include "core/utils/instantiator.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "kit/audio/audio_manager.h"
#include "support/app_test.h"
#include "support/game_test.h"
#include "ui/menu/host/main_menu_view.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/masks/masked_area_view.h"

namespace dravelund {
namespace {

// A highlight over the hub's play button, in the real menu.
class Mask : public GameTest {
protected:
    void SetUp() override {
        Launch();
        RunSeconds(1);
        // The tests start from a free lock. A fatal failure here keeps the test body from running.
        ASSERT_FALSE(Context().OverlayNotificationLock().Value());
        View = Instantiator::Instance().Instantiate(
            Ref<MaskedAreaView>(LoadTemplate<MaskedAreaView>("ui/menu/masks/mask")),
            &Context().OverlayCanvas().GetTransform());
    }

    static MainMenuContext& Context() { return Resolve<MainMenuContext>(); }
    static bool Lock() { return Context().OverlayNotificationLock().Value(); }
    // Reads the child that carries the dimming, not the view's own active flag: a mask that still
    // waits for the lock is active but has its Root switched off.
    bool Dimmed() const { return View->GetObject().Find("Root")->ActiveSelf(); }

    Ref<MaskedAreaView> View;
};

TEST_F(Mask, ShowsOnceTheLockIsFreeAndHoldsItUntilHidden) {
    // Removed before the mask is shown, so that the press played later finds no audio manager and
    // logs the warning looked for below.
    AudioManager::GetInstance().GetObject().Destroy();
    Context().EnableNotificationLock();
    View->Show();
    // A second Show during the wait must not count twice: the single Hide further down has to
    // leave the lock free.
    View->Show();
    RunSeconds(0.5);
    EXPECT_TRUE(View->IsActive());
    EXPECT_FALSE(Dimmed()) << "shown over another overlay";

    Context().DisableNotificationLock();
    RunSeconds(0.6);
    EXPECT_TRUE(Dimmed());
    // The test gave up its own hold above, so a lock that is taken now belongs to the mask.
    EXPECT_TRUE(Lock());
    RunSeconds(1);
    EXPECT_THAT(Logged(LogLevel::Warning), testing::Contains("AudioManager is missing."))
        << "with nothing to play it on, the hand's press asks for its sound and says it is missing";

    View->Hide();
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(Lock());
    // This hold stands for another overlay. The mask is hidden already, so one more Hide has
    // nothing of its own to release.
    Context().EnableNotificationLock();
    View->Hide();
    EXPECT_TRUE(Lock()) << "hiding a hidden mask freed another's lock";
}

TEST_F(Mask, AMaskHiddenWhileItWaitedNeverShowsNorTakesTheLock) {
    Context().EnableNotificationLock();
    View->Show();
    // Lets the wait get under way, so that Hide has a running wait to cancel.
    RunFrames(2);
    View->Hide();
    Context().DisableNotificationLock();
    // Longer than the 0.6 seconds within which the mask of the test above appears, so a wait that
    // was not cancelled would show up here.
    RunSeconds(1);
    EXPECT_FALSE(Dimmed());
    EXPECT_FALSE(Lock()) << "the hidden mask took the lock for good";
}

// The hub's own highlights, each lying inside the control that it lights.
class HubMask : public GameTest {
protected:
    void SetUp() override { Launch(); }

    static GameObject& Hub(std::string_view path) {
        return *Scenes::FindFirst<MainMenuMobileView>()->GetObject().Find(std::string(path));
    }
    void Tap(Vec2 point) {
        // Frames run after each event, so the press is handled before the release arrives.
        for (const auto action : {platform::PointerAction::Press, platform::PointerAction::Release}) {
            Input::Inject(platform::FingerEvent{.Action = action, .Position = point});
            RunFrames();
        }
    }
    static Vec2 Centre(GameObject& object) { return object.GetComponent<RectTransform>()->WorldBounds().Center(); }
};

TEST_F(HubMask, APressOutsideTheHoleReachesNothingAndOneInsideWorksTheControl) {
    const std::function<Ref<MaskedAreaView>(const MainMenuMasksContext&)> masks[] = {
        [](const MainMenuMasksContext& context) { return context.PlayPanelMask; },
        [](const MainMenuMasksContext& context) { return context.ShopMenuButtonMask; },
    };
    // SetUp has launched the first hub. The exchange below yields true on the first pass and false
    // from then on, so only later passes relaunch.
    bool launched = true;
    for (const auto& maskOf : masks) {
        // Each press in a hole leaves the hub, so each mask has a hub of its own.
        if (!std::exchange(launched, false)) Relaunch();
        // Looked up anew on each pass, because a relaunch replaces the hub's objects.
        GameObject& gear = Hub("Root/Safe/Top/Settings");
        const Ref<MaskedAreaView> mask = maskOf(Resolve<MainMenuMasksContext>());
        ASSERT_TRUE(mask);
        // A hub mask is a child of the control that it lights, so its parent is the control to
        // press.
        GameObject& lit = mask->GetTransform().Parent()->GetObject();
        int litClicks = 0, gearClicks = 0;
        lit.GetComponent<Button>()->OnClick.Subscribe(this, [&] { ++litClicks; });
        gear.GetComponent<Button>()->OnClick.Subscribe(this, [&] { ++gearClicks; });
        mask->Show();
        RunSeconds(1);

        // One point lies on another working control and one near the screen's edge; neither is in
        // the hole.
        for (const Vec2& point : {Centre(gear), Vec2(5, 5)})
            Tap(point);
        EXPECT_EQ(litClicks, 0) << lit.Name() << ": a press on the dim worked the lit control";
        EXPECT_EQ(gearClicks, 0) << lit.Name() << ": a press on the dim reached the control under it";

        Tap(Centre(lit));
        EXPECT_EQ(litClicks, 1) << lit.Name() << ": a press in the hole did not work the lit control";
    }
}

// A fitted rectangle covers its target corner for corner, under a scaled parent and with the target turned.
class RectFitting : public AppTest {};

TEST_F(RectFitting, AFittedRectangleLiesExactlyOverItsTarget) {
    WriteContent("scenes/fit", R"(
children:
  Canvas:
    components: [Canvas: {}]
    children:
      Grown: {scale: 2, position: [-50, 80], children: {Fit: {size: [10, 10], anchor: top-left, components: [RectFit: {}]}}}
      Target: {size: [120, 60], position: [40, -30]}
)");
    GameObject& canvas = *Scenes::Load("scenes/fit").Root().Find("Canvas");
    RectTransform& target = *canvas.Find("Target")->GetComponent<RectTransform>();
    // An off-centre pivot, a turn and an uneven scale make sure that copying the target's size and
    // position would not pass. The target covers 120 * 1.5 by 60 * 1.25, or 180 by 75 canvas
    // units, which is 90 by 37.5 in the units of a parent scaled by 2.
    target.SetPivot({0.2f, 0.7f});
    target.SetAngle(0.5f);
    target.SetLocalScale(Vec3(1.5f, 1.25f, 1));
    RectFit& fit = *canvas.Find("Grown/Fit")->GetComponent<RectFit>();
    // A null target has to be survived and must leave the component able to fit a real one
    // straight after.
    fit.FitToTarget(nullptr);
    fit.FitToTarget(&target);

    const RectTransform& fitted = *fit.GetComponent<RectTransform>();
    EXPECT_EQ(fitted.Pivot(), target.Pivot());
    // The scene anchors Fit at the top left, so centred anchors show that fitting replaces them.
    EXPECT_EQ(fitted.AnchorMin(), Vec2(0.5f));
    EXPECT_EQ(fitted.AnchorMax(), Vec2(0.5f));
    // Takes the corners in local space and carries each into the world, so turn and scale both
    // count; bounding boxes alone could agree for rectangles turned differently. The fixed order
    // lets the two lists be compared index by index.
    const auto corners = [](const RectTransform& rect) {
        const Rect local = rect.LocalRect();
        std::vector<Vec3> world;
        for (const Vec2& corner :
             {local.Min(), local.Max(), Vec2(local.X, local.Max().y), Vec2(local.Max().x, local.Y)})
            world.push_back(rect.TransformPoint({corner, 0}));
        return world;
    };
    const std::vector<Vec3> want = corners(target), got = corners(fitted);
    for (std::size_t idx = 0; idx < want.size(); ++idx)
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_NEAR(got[idx][axis], want[idx][axis], 1e-3f) << "corner " << idx << ", axis " << axis;
}

} // namespace
} // namespace dravelund
