#pragma once

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/routines/routine.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace dravelund {

// A test inside a running application: virtual time, an empty data folder, the real content, no scene.
// It fails when an error is logged that it does not take with TakeErrors.
// The fixture is an Owner, so it can subscribe and start routines.
class AppTest : public testing::Test, public Owner {
protected:
    AppTest();
    ~AppTest() override;

    // Quits and launches again, with the same data folder and clock.
    void Restart();
    void QuitApplication();

    void RunFrames(int count = 1);
    void RunSeconds(double seconds);
    // Fails the test when the time runs out. Returns the frames that it took.
    int RunUntil(const std::function<bool()>& done, double limitInSeconds = 30);

    // Runs frames until the task ends, and returns or throws what it does.
    template <class T>
    T Await(Task<T> task) {
        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
        std::exception_ptr failure;
        Finish(StartRoutine(Capture(std::move(task), &result, &failure)));
        if (failure) std::rethrow_exception(failure);
        if constexpr (!std::is_void_v<T>) return std::move(result.value());
    }

    // Adds content/<file>.yaml for this test alone, hiding a real file of that name.
    void WriteContent(const std::string& file, std::string_view yaml) const {
        ExtraContent.Write(file + ".yaml", yaml);
    }

    // The errors and exceptions logged since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    // Every line of that level so far.
    std::vector<std::string> Logged(LogLevel level) const;

    TempFolder Data;
    TempFolder ExtraContent;
    // Below ExtraContent; both count from the next Restart. None: the cook's output beside the program.
    std::filesystem::path ContentFolder = platform::ResourceFolder() / "content";
    std::filesystem::path CookedFolder;
    const std::shared_ptr<VirtualClock> TestClock = std::make_shared<VirtualClock>();
    // Counts from the next Restart.
    platform::Culture TestCulture;

private:
    template <class T, class Result>
    static Routine Capture(Task<T> task, Result* result, std::exception_ptr* failure) {
        try {
            if constexpr (std::is_void_v<T>)
                co_await task;
            else
                result->emplace(co_await task);
        } catch (...) {
            *failure = std::current_exception();
        }
    }
    void Finish(const RoutineHandle& routine);

    std::vector<LogEntry> _log;
    std::vector<std::string> _errors;
    Owner _listener;
    std::optional<Application> _application;
};

// What the action throws, or an empty text.
std::string ErrorOf(const std::function<void()>& action);

} // namespace dravelund
