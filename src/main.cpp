/*
 * Reads the command line, then runs the game until a quit is requested. The options go from the
 * parser to Play, which locks the data folder, sets up application, window, sound and link
 * handling, registers the game's types, launches, and runs frame after frame. Errors travel as
 * exceptions up to main, which prints them and returns a failure code.
 */
#include "app/launch.h"
#include "app/modules.h"
#include "engine/application.h"
#include "engine/audio/audio_output.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/net/links.h"
#include "engine/render/display.h"
#include "platform/browser.h"
#include "platform/files.h"
#include "platform/folder_lock.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace dravelund {
namespace {

struct Options {
    // An unknown user folder becomes an empty string, which Main rejects after parsing unless
    // --data has replaced it.
    std::string DataFolder = platform::UserDataFolder("dravelund").value_or("");
    // Stays empty without --window, and OpenWindow is then given no size.
    std::optional<Vec2i> WindowSize;
};

void Play(const Options& options) {
    // Before anything touches the folder: two games would overwrite each other's save and log.
    const platform::FolderLock lock(options.DataFolder);
    if (lock.IsHeldByAnother()) throw Error("The game is already running with the data folder {0}", options.DataFolder);

    // Declared after the lock and so destroyed before it: the folder stays locked until the
    // application is gone.
    Application application({.DataFolder = options.DataFolder});
    Display::OpenWindow("Dravelund", options.WindowSize);
    AudioOutput::Get().OpenSpeakers();
    const Owner desktop;
    Links::Opened().Subscribe(&desktop, platform::OpenInBrowser);
    RegisterGameTypes();
    LaunchGame();
    while (!Application::QuitRequested())
        application.Frame();
}

int Main(int argc, char** argv) {
    Options options;
    CLI::App parser("Dravelund: one hero against endless hordes.", "dravelund");
    parser.set_version_flag("--version", Format("Dravelund {0}", Application::Version()));
    parser.add_option("--data", options.DataFolder, "The folder for the saved game, the settings and the log")
        ->type_name("DIR")
        ->capture_default_str();
    const auto setWindowSize = [&](const std::string& text) { options.WindowSize = ParseWindowSize(text); };
    parser.add_option_function<std::string>("--window", setWindowSize, "The window's size in pixels")->type_name("WxH");

    try {
        parser.parse(argc, argv);
        // Never the working directory unasked.
        if (options.DataFolder.empty())
            throw Error("No home folder is known for this user: set HOME, or give the data folder with --data");
        Play(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // CLI11 reports --help and --version by throwing a Success; exit prints the text and
        // returns 0. Real parse errors are of other types and go on to main.
        return parser.exit(helpOrVersion);
    }
}

} // namespace
} // namespace dravelund

// Any error, even in setting up the command line, is shown and fails the launch.
int main(int argc, char** argv) try { return dravelund::Main(argc, argv); } catch (const std::exception& error) {
    std::cerr << "dravelund: " << error.what() << '\n';
    return EXIT_FAILURE;
}
