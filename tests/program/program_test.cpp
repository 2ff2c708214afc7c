/*
 * Runs the built game as a child process and judges it from outside, by exit code, output and the
 * files in its data folder, then drives a real window within the test's own process. Game builds
 * each command line and points the data folder into a temporary one, so processes given the same
 * folder share their data. Drawing and input take time to arrive, so those checks are repeated
 * until they hold.
 */
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "program/desktop.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

using testing::HasSubstr;

// Started from elsewhere, with nothing of this user's.
std::string Game(const TempFolder& home, std::string_view arguments, std::string_view environment = "") {
    // The environment part stands before XDG_DATA_HOME because env stops reading options at its
    // first assignment: "-u DISPLAY" would be taken for the command if it came later.
    return Format("env -C / -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {0} XDG_DATA_HOME={1} ALSOFT_DRIVERS=null {2} {3}",
                  environment, home.Path().string(), (platform::ResourceFolder() / "dravelund").string(), arguments);
}

TEST(Program, AnswersItsOptionsAndFailsInOneLine) {
    const TempFolder home;
    const Desktop desktop;
    // The version and help cases run without DISPLAY and still succeed, so both must be answered
    // before a display is sought.
    const struct {
        std::string Environment, Arguments, Says;
        int ExitCode;
    } cases[] = {{"-u DISPLAY", "--version", "Dravelund 0.", 0},
                 {"-u DISPLAY", "--help", "--window WxH", 0},
                 {"", "--window 720", "--window: expected WxH", 1},
                 {"", "--fly", "--fly", 1},
                 {"", "--data /dev/null/saves", "/dev/null/saves", 1},
                 {"-u DISPLAY", "", "There is no display", 1},
                 {"LIBGL_DRIVERS_PATH=/absent", "", "OpenGL ES 3.0 is not available", 1}};
    for (const auto& [environment, arguments, says, exitCode] : cases) {
        Process game(Game(home, arguments, environment));
        EXPECT_EQ(game.Wait(), exitCode) << says;
        EXPECT_THAT(game.Output(), HasSubstr(says));
        if (exitCode != 0) EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }
}

TEST(Program, OpensUprightAnswersTheMouseFollowsItsWindowAndEndsCleanly) {
    const TempFolder home;
    const Desktop desktop;
    Process game(Game(home, ""));
    const std::string window = desktop.TakeWindow();
    const Vec2i upright{504, 896}, wide{900, 500};
    EXPECT_THAT(desktop.Do("getwindowgeometry " + window), testing::EndsWith("504x896"));

    ASSERT_TRUE(Eventually([&] {
        Bitmap picture = desktop.Photograph(upright);
        // Strong red with little blue tells a drawn picture from a black one, where red is 0, and
        // from a white one, where blue is 255.
        return std::ranges::any_of(picture.Pixels(), [](Pixel pixel) { return pixel.r > 200 && pixel.b < 100; });
    })) << "nothing is drawn: "
        << game.Output();
    // A slow start can centre the window again after it was taken.
    desktop.Do(Format("windowmove {0} 0 0 windowsize {0} {1} {2}", window, wide.x, wide.y));

    // In the wide layout only, the privacy window's Continue and then the form's Consent lie under this point.
    // Analytics starts after both.
    EXPECT_TRUE(Eventually([&] {
        // Each attempt presses the same point again, so one command serves both windows in turn;
        // the file appears once the second has been accepted.
        desktop.Do("mousemove 590 410 mousedown 1 sleep 0.1 mouseup 1");
        return exists(home / "dravelund/analytics.jsonl");
    }));

    EXPECT_EQ(game.Stop(), 0);
    EXPECT_EQ(game.Output(), "");
    EXPECT_TRUE(std::filesystem::is_directory(home / "dravelund"));
}

TEST(Program, ASecondCopyOnTheSameDataFolderSaysSoAndExits) {
    const TempFolder home;
    const Desktop desktop;
    Process first(Game(home, "--window 200x300"));
    desktop.TakeWindow();

    Process second(Game(home, ""));
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Output(), HasSubstr("already running"));
    EXPECT_FALSE(exists(home / "dravelund/game.log.old")) << "it has left the first one's log alone";
    EXPECT_EQ(first.Stop(), 0);

    // With the first copy stopped, the folder is free again: this one gets as far as the missing
    // display.
    Process third(Game(home, "", "-u DISPLAY"));
    third.Wait();
    EXPECT_THAT(third.Output(), HasSubstr("There is no display"));
}

using RealWindow = AppTest;

TEST_F(RealWindow, ReportsTheMouseAndKeysAndTurnsWhenAsked) {
    const Desktop desktop;
    Display::OpenWindow("Dravelund", Vec2i(300, 400));
    GameObject::Create("Camera").AddComponent<Camera>().SetBackground({1, 0, 0});
    const std::string window = desktop.TakeWindow();
    const auto after = [&](const std::string& actions, const std::function<bool()>& holds) {
        if (!actions.empty()) desktop.Do(actions);
        return Eventually([&] { return RunFrames(), holds(); });
    };

    EXPECT_TRUE(after("mousemove 30 100 mousedown 1", Input::MouseButtonDown));
    // The desktop counts rows from the top and the game from the bottom, at pixel centres: in a
    // window 400 high, row 100 becomes 400 - 100 - 0.5 = 299.5, and column 30 becomes 30.5.
    EXPECT_EQ(Input::MousePosition(), Vec2(30.5f, 299.5f));
    EXPECT_TRUE(after("mouseup 1", Input::MouseButtonUp));
    EXPECT_TRUE(after("click 4", [] { return Input::Wheel().y > 0; }));
    // The product is negative only when both axes are off zero with opposite signs, so one check
    // covers both keys.
    EXPECT_TRUE(
        after("keydown w keydown Left", [] { return Input::Axis("Vertical") * Input::Axis("Horizontal") < 0; }));
    EXPECT_TRUE(after("key 0", [] { return Input::KeyDown(KeyCode::Alpha0); }));

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_TRUE(after("", [&] { return desktop.Do("getwindowgeometry " + window).ends_with("400x300"); }));
    EXPECT_TRUE(after(Format("windowmove {0} 0 0 windowsize {0} 400 800", window), [&] {
        const Bitmap picture = desktop.Photograph({400, 800});
        return picture.At({390, 490}).r == 255 && picture.At({390, 510}).r == 255 && picture.At({10, 290}).r == 255;
    })) << "reshaped by the player, the window is filled whole";
    EXPECT_EQ(Screen::Size(), Vec2i(400, 800));
    QuitApplication();
}

} // namespace
} // namespace dravelund
