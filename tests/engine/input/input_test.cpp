#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using namespace platform;
using enum PointerAction;

class Inputs : public AppTest {
protected:
    // Injects the events, runs one frame, and spells out its touches.
    std::string After(std::initializer_list<WindowEvent> events = {}) {
        for (const WindowEvent& event : events)
            Input::Inject(event);
        RunFrames();
        std::string text;
        for (const Touch& touch : Input::Touches())
            text += Format("[{} {} {} {:+0;-0;+0}]", touch.Id, touch.Phase, touch.Position.x, touch.Delta.x);
        return text;
    }
};

TEST_F(Inputs, TouchesGoThroughTheirPhasesAndTheOldestWorksTheMouse) {
    EXPECT_EQ(After({FingerEvent{7, Press, {10, 0}}}), "[7 Began 10 +0]");
    EXPECT_TRUE(Input::MouseButtonDown() && Input::TouchSupported());
    EXPECT_EQ(After({FingerEvent{7, Move, {12, 0}}, FingerEvent{7, Move, {15, 0}}, FingerEvent{3, Press, {50, 0}}}),
              "[7 Moved 15 +5][3 Began 50 +0]");
    EXPECT_EQ(Input::MousePosition().x, 15);
    EXPECT_EQ(After({FingerEvent{7, Release, {14, 0}}}), "[7 Ended 14 -1][3 Stationary 50 +0]");
    EXPECT_TRUE(Input::MouseButtonUp());
    EXPECT_EQ(After(), "[3 Stationary 50 +0]");
}

TEST_F(Inputs, ClicksFasterThanFramesAreAllSeen) {
    EXPECT_EQ(After({MouseEvent{Move, {1, 0}}, MouseEvent{Press, {2, 0}}, MouseEvent{Release, {3, 0}},
                     MouseEvent{Press, {4, 0}}, MouseEvent{Release, {4, 0}}}),
              "[-1 Began 2 +0]");
    EXPECT_FALSE(Input::TouchSupported());
    for (const std::string expected : {"[-1 Ended 3 +1]", "[-1 Began 4 +0]", "[-1 Ended 4 +0]", ""})
        EXPECT_EQ(After(), expected);
}

TEST_F(Inputs, KeysPushTheAxesBesideTheJoystick) {
    After({KeyEvent{KeyCode::A, true}, KeyEvent{KeyCode::LeftArrow, true}, KeyEvent{KeyCode::W, true}});
    Input::SetAxis("Horizontal", 0.25f);
    Input::SetAxis("Vertical", 0.5f);
    Input::SetAxis("HorizontalAiming", 0.5f);
    EXPECT_EQ(Input::Axis("Horizontal"), -0.75f);
    EXPECT_EQ(Input::Axis("Vertical"), 1);
    EXPECT_EQ(Input::Axis("HorizontalAiming"), 0.5f);
    EXPECT_EQ(Input::Axis("VerticalAiming"), 0);
}

TEST_F(Inputs, LosingFocusLetsGoOfEverything) {
    After({MouseEvent{Press, {5, 0}}, KeyEvent{KeyCode::D, true}, WheelEvent{{0, 2}}});
    EXPECT_EQ(Input::Wheel().y, 2);
    EXPECT_EQ(After({FocusEvent{false}}), "[-1 Canceled 5 +0]");
    EXPECT_FALSE(Application::HasFocus());
    EXPECT_TRUE(Input::KeyUp(KeyCode::D));
    EXPECT_EQ(Input::Axis("Horizontal"), 0);
    EXPECT_EQ(Input::Wheel().y, 0);
}

TEST_F(Inputs, TheScreenTurnsWhenAskedAndIsTurnedOrLetterboxedWhenTheWindowDisagrees) {
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screen::AllowAutoRotationToPortrait(false);
    Screen::SetOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(Screen::WindowSize(), Vec2i(1280, 720));
    EXPECT_EQ(Screen::Size(), Vec2i(1280, 720));

    // Made upright, the window shows the wide screen turned a quarter: the window's right side is the screen's top.
    After({ResizeEvent{{400, 800}}, MouseEvent{Move, {390, 700}}});
    EXPECT_TRUE(Screen::IsTurned());
    EXPECT_EQ(Screen::Size(), Vec2i(800, 400));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Input::MousePosition(), Vec2(100, 390));
    EXPECT_EQ(Screen::ToWindow(Input::MousePosition()), Vec2(390, 700));
    // A notch at the window's top is at the screen's left.
    Screen::SetSafeAreaInsets({0, 0, 0, 30});
    EXPECT_EQ(Screen::SafeArea(), (Rect{30, 0, 770, 400}));

    // Locked upright and made wide, the window letterboxes the screen in its middle.
    Screen::AllowAutoRotationToPortrait(true);
    Screen::AllowAutoRotationToLandscape(false);
    After({ResizeEvent{{800, 400}}, MouseEvent{Move, {310, 20}}});
    EXPECT_FALSE(Screen::IsTurned());
    EXPECT_EQ(Screen::Size(), Vec2i(200, 400));
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Input::MousePosition(), Vec2(10, 20));
    EXPECT_EQ(Screen::ToWindow(Input::MousePosition()), Vec2(310, 20));

    Screen::AllowAutoRotationToLandscape(true);
    Screen::SetSafeAreaInsets({0, 10, 0, 80});
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Screen::SafeArea(), (Rect{0, 10, 800, 310}));
}

// A turn asked for holds until the player reshapes the window the other way: from then the game fills that window,
// upright or wide, and never stands in a band across it.
TEST_F(Inputs, AWindowReshapedAfterATurnIsFilledWhole) {
    const struct {
        ScreenOrientation Asked;
        Vec2i Reshaped;
        ScreenOrientation Shown;
    } cases[] = {
        {ScreenOrientation::LandscapeLeft, {450, 800}, ScreenOrientation::Portrait},
        {ScreenOrientation::Portrait, {800, 450}, ScreenOrientation::LandscapeLeft},
    };
    for (const auto& c : cases) {
        Screen::SetOrientation(c.Asked);
        After({ResizeEvent{c.Reshaped}});
        EXPECT_EQ(Screen::Size(), c.Reshaped);
        EXPECT_EQ(Screen::Orientation(), c.Shown);
        EXPECT_EQ(Screen::Corner(), Vec2i());
        // The next turn is asked of the window as it now is.
        Screen::SetOrientation(c.Asked);
        EXPECT_EQ(Screen::Size(), Vec2i(c.Reshaped.y, c.Reshaped.x));
    }
}

} // namespace
} // namespace dravelund
