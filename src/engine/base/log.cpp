/*
 * Turns each entry into one line, echoes it from Error level up if Echo is on, appends it to the
 * file if a path is set, and then raises Written. All steps share the application's LogState. A
 * failed write is counted in Lost, and what a listener throws goes through Write again, with
 * Raising keeping it from the listeners.
 */
#include "engine/base/log.h"

#include "engine/base/per_application.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"

#include "platform/appended_file.h"

#include <cstdio>
#include <optional>
#include <system_error>

namespace dravelund::engine {
namespace {

constexpr std::uintmax_t LargestFile = 4 << 20;

struct LogState {
    Event<const LogEntry&> Written;
    std::filesystem::path Path;
    std::optional<platform::AppendedFile> File;
    // Lines that found no room since the last one that did.
    int Lost = 0;
    bool Echo = true;
    bool Raising = false;
};

LogState& State() {
    return PerApplication<LogState>();
}

void Echo(const std::string& line) {
    if (State().Echo) std::fputs(line.c_str(), stderr);
}

std::string Line(const LogEntry& entry) {
    // Whatever a message quotes, the file takes printable text on one line.
    return Format("{0,9:0.000} {1}: {2} ({3})", Time::Unscaled(), entry.Level, Escaped(entry.Message), entry.Place());
}

// A full disk or a missing folder costs the lines written meanwhile; the file takes the next line there is room for,
// after a word about the gap.
void WriteToFile(const std::string& line) {
    LogState& state = State();
    if (state.Path.empty()) return;
    try {
        if (!state.File) state.File.emplace(state.Path);
        if (state.Lost > 0)
            state.File->AppendLine(Line({LogLevel::Warning, Format("Lines lost before this one: {0}", state.Lost),
                                         std::source_location::current()}));
        // Cleared between the two appends: if the notice fails, the count is kept for the next
        // try; if only the line fails, counting starts again from one.
        state.Lost = 0;
        state.File->AppendLine(line);
        if (state.File->Size() > LargestFile) Log::OpenFile(state.Path);
    } catch (const std::system_error& error) {
        // Only the first line of a gap is reported, not every line lost after it.
        if (state.Lost++ == 0) Echo(Format("The log cannot be written: {0}\n", error.what()));
    }
}

} // namespace

std::string LogEntry::Place() const {
    std::string_view file = Where.file_name();
    // The last "/src/" counts, and its "src/" stays in the text.
    if (const std::size_t start = file.rfind("/src/"); start != file.npos) file.remove_prefix(start + 1);
    return Format("{0}:{1}", file, Where.line());
}

void Log::Exception(std::source_location where) {
    Exception(std::current_exception(), where);
}

void Log::Exception(const std::exception_ptr& error, std::source_location where) {
    if (!error) return;
    try {
        // Rethrown to learn its type. engine::Error must be caught before its base std::exception,
        // or the place it carries would give way to `where`.
        std::rethrow_exception(error);
    } catch (const engine::Error& ours) {
        Write({LogLevel::Exception, ours.what(), ours.Where()});
    } catch (const std::exception& other) {
        Write({LogLevel::Exception, other.what(), where});
    } catch (...) {
        Write({LogLevel::Exception, "Unknown exception", where});
    }
}

void Log::Write(const LogEntry& entry) {
    LogState& state = State();
    const std::string line = Line(entry);
    if (entry.Level >= LogLevel::Error) Echo(line + '\n');
    WriteToFile(line);

    // A listener that logs comes back here with Raising set, so its line is written and goes no
    // further. Guarded logs a listener's exception under the same flag, and by catching it lets
    // the flag be cleared.
    if (std::exchange(state.Raising, true)) return;
    Guarded([&] { state.Written.Raise(entry); });
    state.Raising = false;
}

Event<const LogEntry&>& Log::Written() {
    return State().Written;
}

void Log::OpenFile(const std::filesystem::path& path) {
    LogState& state = State();
    std::error_code noEarlierFile;
    std::filesystem::rename(path, std::filesystem::path(path) += ".old", noEarlierFile);
    state.File.reset();
    // Kept even when opening fails below, since WriteToFile then tries this path again with each
    // line.
    state.Path = path;
    state.Lost = 0;
    try {
        state.File.emplace(path);
    } catch (const std::system_error& error) {
        Echo(Format("The log cannot be written: {0}\n", error.what()));
    }
}

void Log::SetEcho(bool echo) {
    State().Echo = echo;
}

} // namespace dravelund::engine
