#include "engine/base/log.h"

#include "engine/base/per_application.h"
#include "engine/base/time.h"

#include <cstdio>
#include <fstream>

namespace dravelund::engine {
namespace {

constexpr std::streamoff LargestFile = 4 << 20;

struct LogState {
    Event<const LogEntry&> Written;
    std::filesystem::path Path;
    std::ofstream File;
    bool Echo = true;
    bool Raising = false;
};

LogState& State() {
    return PerApplication<LogState>();
}

} // namespace

std::string LogEntry::Place() const {
    std::string_view file = Where.file_name();
    if (const std::size_t start = file.rfind("/src/"); start != file.npos) file.remove_prefix(start + 1);
    return Format("{0}:{1}", file, Where.line());
}

void Log::Exception(std::source_location where) {
    Exception(std::current_exception(), where);
}

void Log::Exception(const std::exception_ptr& error, std::source_location where) {
    if (!error) return;
    try {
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
    const std::string line =
        Format("{0,9:0.000} {1}: {2} ({3})\n", Time::Unscaled(), entry.Level, entry.Message, entry.Place());
    if (state.Echo && entry.Level >= LogLevel::Error) std::fputs(line.c_str(), stderr);
    if (state.File.is_open()) {
        state.File << line << std::flush;
        if (state.File.tellp() > LargestFile) OpenFile(state.Path);
    }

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
    state.File = std::ofstream(path);
    state.Path = path;
}

void Log::SetEcho(bool echo) {
    State().Echo = echo;
}

} // namespace dravelund::engine
