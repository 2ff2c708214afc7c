/*
 * Launches, steps and quits an application for a test, and collects what it logs. The destructor
 * fails the test for errors that nobody has taken.
 */
#include "support/app_test.h"

#include "app/modules.h"
#include "engine/base/time.h"

namespace dravelund {

AppTest::AppTest() {
    Restart();
}

AppTest::~AppTest() {
    // Quitting comes first so that errors logged on the way out are reported too.
    QuitApplication();
    for (const std::string& error : _errors)
        ADD_FAILURE() << "Logged: " << error;
}

void AppTest::Restart() {
    QuitApplication();
    _application.emplace(ApplicationSettings{.DataFolder = Data.Path(),
                                             .ContentFolders = {ExtraContent.Path(), ContentFolder},
                                             .TimeSource = TestClock,
                                             .Culture = TestCulture,
                                             .CookedFolder = CookedFolder});
    Log::SetEcho(false);
    Log::Written().Subscribe(&_listener, [this](const LogEntry& entry) {
        _log.push_back(entry);
        if (entry.Level >= LogLevel::Error) _errors.push_back(entry.Message);
    });
    RegisterGameTypes();
}

void AppTest::QuitApplication() {
    // The fixture's own subscriptions and routines go while the application still exists.
    // _listener is a separate owner and goes on hearing errors.
    Reset();
    _application.reset();
}

void AppTest::RunFrames(int count) {
    while (count-- > 0)
        _application->Frame();
}

void AppTest::RunSeconds(double seconds) {
    // The small slack keeps rounding in the summed frame times from costing an extra frame.
    for (const double end = Time::Unscaled() + seconds - 1e-6; Time::Unscaled() < end;)
        RunFrames();
}

int AppTest::RunUntil(const std::function<bool()>& done, double limitInSeconds) {
    int frames = 0;
    // The condition is asked before the first frame, so one that already holds returns 0.
    for (const double end = Time::Unscaled() + limitInSeconds; !done(); ++frames) {
        if (Time::Unscaled() > end) {
            ADD_FAILURE() << "Still waiting after " << limitInSeconds << " s";
            break;
        }
        RunFrames();
    }
    return frames;
}

std::vector<std::string> AppTest::Logged(LogLevel level) const {
    std::vector<std::string> lines;
    for (const LogEntry& entry : _log)
        if (entry.Level == level) lines.push_back(entry.Message);
    return lines;
}

void AppTest::Finish(const RoutineHandle& routine) {
    RunUntil([&] { return !routine.IsRunning(); }, 120);
    // After a timeout the routine must not run on, because it writes to local variables of Await.
    routine.Stop();
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

} // namespace dravelund
