#pragma once

#include "engine/base/clock.h"
#include "engine/base/event.h"
#include "platform/culture.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace dravelund::engine {

struct ApplicationSettings {
    // Saves, preferences and the log. It is made if it is missing.
    std::filesystem::path DataFolder;
    // Searched in order. None: the content beside the program.
    std::vector<std::filesystem::path> ContentFolders;
    // None: the machine's.
    std::shared_ptr<Clock> TimeSource;
    // None: the user's.
    std::optional<platform::Culture> Culture;
    // What the cook made. None: the one beside the program.
    std::filesystem::path CookedFolder;
};

// The places in the frame where the engine's larger parts do their work.
enum class FramePhase {
    Input,
    // Then: callbacks from other threads, Start, Update, routines, Start for what is new, LateUpdate.
    Animation,
    Layout,
    Draw
    // Then: end-of-frame waits, deferred destruction, scene changes.
};

// One run of the engine, from launch to exit. There is one at a time, and all process-wide state ends with it.
class Application {
public:
    explicit Application(ApplicationSettings settings);
    Application(const Application&) = delete;
    // Gives the quit notices, then unloads every scene.
    ~Application();

    // Waits until the next frame is due, and runs it.
    void Frame();

    // What a listener throws is logged.
    static Event<>& On(FramePhase phase);
    static Event<bool>& FocusChanged();
    static Event<>& Quitting();

    static bool HasFocus();
    static void SetFocus(bool hasFocus);
    // Asks whoever runs the frames to stop.
    static void Quit();
    static bool QuitRequested();

    static const ApplicationSettings& Settings();
    static const std::filesystem::path& DataFolder() { return Settings().DataFolder; }
    // The only two of these that can be asked with no application running: then the user's and the one beside the
    // program.
    static platform::Culture DeviceCulture();
    static std::filesystem::path CookedFolder();
    static std::string_view Version();

private:
    static Application& Current();

    ApplicationSettings _settings;
    std::array<Event<>, 4> _phases;
    Event<bool> _focusChanged;
    Event<> _quitting;
    bool _hasFocus = true;
    bool _quitRequested = false;
};

} // namespace dravelund::engine
