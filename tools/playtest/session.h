#pragma once

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/container/container.h"
#include "engine/content/node.h"

#include <filesystem>
#include <optional>
#include <utility>

namespace dravelund::playtest {

struct SessionOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path ShotsFolder;
    std::vector<std::filesystem::path> ContentFolders;
    std::uint64_t Seed = 1;
    Vec2i WindowSize{720, 1280};
    std::optional<std::string> Scene; // In place of the game's first.
};

// The real application on virtual time, drawn only when it is photographed. It launches when a step first needs it,
// so that earlier steps can prepare its data folder.
class Session {
public:
    explicit Session(SessionOptions options);
    ~Session();

    const SessionOptions& Options() const { return _options; }
    std::filesystem::path SaveFile() const { return _options.DataFolder / "data.sav"; }
    VirtualClock& Clock() const { return *_clock; }

    bool IsRunning() const { return _application.has_value(); }
    void EnsureRunning();
    void Quit();
    // Raised when the game's types are known and nothing is loaded yet.
    Event<> Launching;
    // For subscriptions that last as long as the session.
    Owner Subscriptions;

    // These throw on a logged error that the script did not expect. When the game asks to quit, it does.
    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // Raised before each frame, for whatever plays by itself, and after it, before the log is checked.
    Event<> BeforeFrame, AfterFrame;

    // A service of the active scene.
    template <class T>
    T& Resolve() {
        return Services().Resolve<T>();
    }

    void Resize(Vec2i size);
    // Returns the file.
    std::filesystem::path Photograph(const std::string& name);

    const std::vector<LogEntry>& LogLines() const { return _log; }
    // The first line of the log that a condition may count: while a step waits for one, only what is logged after
    // the step began meets it, and otherwise every line.
    std::size_t WaitLine() const { return _waitLine; }
    // While it lives, conditions count only the lines logged from its making on.
    class Waiting {
    public:
        explicit Waiting(Session& game) : _game(game), _before(std::exchange(game._waitLine, game._log.size())) {}
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
        ~Waiting() { _game._waitLine = _before; }

    private:
        Session& _game;
        std::size_t _before;
    };
    // The first line of the log that the present launch wrote.
    std::size_t LaunchLine() const { return _launchLine; }
    // Errors that contain this text are welcome from now on.
    void AllowError(std::string text) { _allowedErrors.push_back(std::move(text)); }
    void RequireNoErrors();

private:
    Container& Services();

    SessionOptions _options;
    std::shared_ptr<VirtualClock> _clock;
    std::vector<LogEntry> _log;
    std::size_t _checkedLines = 0, _launchLine = 0, _waitLine = 0;
    std::vector<std::string> _allowedErrors;
    Owner _listener;
    std::optional<Application> _application;
};

} // namespace dravelund::playtest
