/*
 * Starts the engine, runs its frames and shuts it down. The constructor fills in missing settings,
 * clears what an earlier run left and makes itself `current`, through which the static methods
 * reach the instance. Frame then runs the parts of the engine in a fixed order, and the destructor
 * takes things down with `current` still set, so that quit handlers can use those methods.
 */
#include "engine/application.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/base/time.h"
#include "engine/content/library.h"
#include "engine/modules.h"
#include "engine/routines/main_thread.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/hooks.h"
#include "engine/scene/scenes.h"
#include "engine/storage/player_prefs.h"
#include "platform/files.h"

namespace dravelund::engine {
namespace {

Application* current = nullptr;

void RunPhase(FramePhase phase) {
    Guarded([&] { Application::On(phase).Raise(); });
}

} // namespace

Application::Application(ApplicationSettings settings) : _settings(std::move(settings)) {
    // Checked first, so that a second application fails before it resets the state of the running
    // one.
    if (current) throw Error("An application is already running");
    std::filesystem::create_directories(_settings.DataFolder);
    if (_settings.ContentFolders.empty()) _settings.ContentFolders = {platform::ResourceFolder() / "content"};
    if (_settings.CookedFolder.empty()) _settings.CookedFolder = platform::ResourceFolder() / "cooked";
    if (!_settings.TimeSource) _settings.TimeSource = std::make_shared<SystemClock>();
    if (!_settings.Culture) _settings.Culture = platform::UserCulture();

    ResetPerApplicationState();
    // Has to come before the log is opened, as DataFolder() looks up the current application.
    current = this;
    // Time gets a bare pointer, and _settings keeps the clock alive until the destructor has taken
    // it away again.
    Time::Restart(_settings.TimeSource.get());
    Log::OpenFile(DataFolder() / "game.log");
    Library::Get().Files.SetFolders(_settings.ContentFolders);
    InstallEngineModules();
}

Application::~Application() {
    Hooks::NotifyQuit();
    Guarded([&] { _quitting.Raise(); });
    Scenes::UnloadEverything();
    // After the notices and the unloading, so that preferences set during either are still
    // written, and before the reset.
    PlayerPrefs::Save();
    ResetPerApplicationState();
    MainThread::DropPosted();
    Time::Restart(nullptr);
    current = nullptr;
}

void Application::Frame() {
    Time::BeginFrame();
    RunPhase(FramePhase::Input);
    MainThread::RunPosted();
    Hooks::RunStarts();
    Hooks::RunUpdates();
    Scheduler::StepRoutines();
    // A second time, for what the updates and routines have just made, so that it has started
    // before the late updates.
    Hooks::RunStarts();
    Hooks::RunLateUpdates();
    RunPhase(FramePhase::Animation);
    RunPhase(FramePhase::Layout);
    RunPhase(FramePhase::Draw);
    Scheduler::StepEndOfFrame();
    // After drawing, so what was marked for destruction in this frame is still there for its later
    // phases.
    Hooks::RunDestruction();
    Scenes::RunOperations();
    PlayerPrefs::Save();
}

Event<>& Application::On(FramePhase phase) {
    // The phase's number is the index, from 0 for Input to 3 for Draw. A new phase needs a larger
    // array.
    return Current()._phases[static_cast<int>(phase)];
}
Event<bool>& Application::FocusChanged() {
    return Current()._focusChanged;
}
Event<>& Application::Quitting() {
    return Current()._quitting;
}
bool Application::HasFocus() {
    return Current()._hasFocus;
}

void Application::SetFocus(bool hasFocus) {
    // The new value is stored before anyone is told, so listeners that ask HasFocus() get it.
    // Setting the same value again tells nobody; the first value is true.
    if (std::exchange(Current()._hasFocus, hasFocus) == hasFocus) return;
    Hooks::NotifyFocus(hasFocus);
    Guarded([&] { FocusChanged().Raise(hasFocus); });
}

void Application::Quit() {
    // Sets a flag and nothing more, so the frame under way runs to its end.
    Current()._quitRequested = true;
}
bool Application::QuitRequested() {
    return Current()._quitRequested;
}
const ApplicationSettings& Application::Settings() {
    return Current()._settings;
}
platform::Culture Application::DeviceCulture() {
    return current ? *Settings().Culture : platform::UserCulture();
}
std::filesystem::path Application::CookedFolder() {
    return current ? Settings().CookedFolder : platform::ResourceFolder() / "cooked";
}
std::string_view Application::Version() {
    return DRAVELUND_VERSION;
}

Application& Application::Current() {
    if (!current) throw Error("No application is running");
    return *current;
}

} // namespace dravelund::engine
