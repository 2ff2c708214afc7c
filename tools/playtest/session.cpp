/*
 * Launches the game on a virtual clock, runs it frame by frame and fails on errors it logs.
 * EnsureRunning does nothing while the game runs, and Quit destroys the application, so one
 * session can launch several times over the same data folder. The log is kept across launches and
 * checked from where the last check stopped.
 */
#include "playtest/session.h"

#include "app/launch.h"
#include "app/modules.h"
#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "playtest/guided_unlocks.h"
#include "playtest/publisher.h"

namespace dravelund::playtest {

constexpr int LongestStartUpInFrames = 30 * DefaultFrameRate;

Session::Session(SessionOptions options)
    : _options(std::move(options)), _clock(std::make_shared<VirtualClock>(_options.Seed)) {}

Session::~Session() = default;

void Session::EnsureRunning() {
    if (IsRunning()) return;
    // Taken before the application is made, so that LaunchLine leaves out whatever earlier
    // launches logged.
    _launchLine = _log.size();
    _application.emplace(
        ApplicationSettings{_options.DataFolder, _options.ContentFolders, _clock, platform::Culture()});
    Log::SetEcho(false);
    Log::Written().Subscribe(&_listener, [this](const LogEntry& entry) { _log.push_back(entry); });
    Screen::SetWindowSize(_options.WindowSize);
    RegisterGameTypes();
    if (_options.Scene) GiveConsent();
    // Raised before LaunchGame, so that subscribers such as the `services` step can set things up
    // before the game starts.
    Launching.Raise();
    LaunchGame(_options.Scene);
    if (_options.Scene) SkipGuidedUnlocks();
    RunFrames();
    // Runs only when a scene was asked for, until that scene exists; the limit is counted in
    // frames, thirty seconds' worth.
    for (int frame = 0; _options.Scene && !Scenes::Find(*_options.Scene); ++frame) {
        if (frame == LongestStartUpInFrames) throw Error("the start-up does not end");
        RunFrames();
    }
    RunFrames();
}

void Session::Quit() {
    _application.reset();
    // Errors logged while the application is torn down count as well.
    RequireNoErrors();
}

void Session::RunFrames(int count) {
    // IsRunning is asked before each frame because Quit, called below, destroys the application
    // and must end the loop early.
    for (; count > 0 && IsRunning(); --count) {
        BeforeFrame.Raise();
        _application->Frame();
        AfterFrame.Raise();
        RequireNoErrors();
        if (Application::QuitRequested()) Quit();
    }
}

void Session::RunSeconds(double seconds) {
    // Rounded up, so that even a small part of a frame's time runs a whole frame.
    RunFrames(CeilToInt(seconds * DefaultFrameRate));
}

void Session::Resize(Vec2i size) {
    // Kept in the options too, so that a later launch opens with the same size.
    _options.WindowSize = size;
    Input::Inject(platform::ResizeEvent{size});
}

std::filesystem::path Session::Photograph(const std::string& name) {
    const std::filesystem::path file = _options.ShotsFolder / (name + ".png");
    // The name may contain folders, which are made here.
    std::filesystem::create_directories(file.parent_path());
    Display::Photograph().SavePng(file);
    return file;
}

void Session::RequireNoErrors() {
    while (_checkedLines < _log.size()) {
        // The line counts as checked before it can throw, so one error is reported once. Allowed
        // texts are matched at this moment, so AllowError has to come before the check that meets
        // the error.
        const LogEntry& entry = _log[_checkedLines++];
        const auto allows = [&](const std::string& text) { return entry.Message.find(text) != std::string::npos; };
        if (entry.Level >= LogLevel::Error && std::ranges::none_of(_allowedErrors, allows))
            throw Error("the game logged: {0} ({1})", entry.Message, entry.Place());
    }
}

Container& Session::Services() {
    EnsureRunning();
    Container* services = Scenes::Active().Services();
    if (!services) throw Error("the scene has no services");
    return *services;
}

} // namespace dravelund::playtest
