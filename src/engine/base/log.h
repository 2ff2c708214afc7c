#pragma once

#include "engine/base/error.h"
#include "engine/base/event.h"

#include <exception>
#include <filesystem>

namespace dravelund::engine {

enum class LogLevel { Log, Warning, Error, Exception };

struct LogEntry {
    LogLevel Level;
    std::string Message;
    std::source_location Where;

    // "src/engine/base/log.h:17"
    std::string Place() const;
};

// Main thread only: other threads hand their lines over with MainThread::Post.
class Log {
public:
    template <class... Args>
    static void Info(LocatedText text, const Args&... args) {
        Write({LogLevel::Log, text.Filled(args...), text.Where});
    }
    template <class... Args>
    static void Warning(LocatedText text, const Args&... args) {
        Write({LogLevel::Warning, text.Filled(args...), text.Where});
    }
    template <class... Args>
    static void Error(LocatedText text, const Args&... args) {
        Write({LogLevel::Error, text.Filled(args...), text.Where});
    }

    // Logs the exception being handled, at the place where it was thrown if it knows that.
    static void Exception(std::source_location where = std::source_location::current());
    static void Exception(const std::exception_ptr& error,
                          std::source_location where = std::source_location::current());

    static void Write(const LogEntry& entry);

    // What a listener itself logs is written, but not raised again.
    static Event<const LogEntry&>& Written();

    // Also writes to this file from now on. Its earlier lines move to "<name>.old", as they do when it grows large.
    static void OpenFile(const std::filesystem::path& path);
    // Errors and exceptions go to the standard error stream unless this is switched off.
    static void SetEcho(bool echo);
};

// Runs the action and logs what it throws. False when it threw.
template <class Action>
bool Guarded(Action&& action, std::source_location where = std::source_location::current()) {
    try {
        action();
        return true;
    } catch (...) {
        Log::Exception(where);
        return false;
    }
}

} // namespace dravelund::engine
