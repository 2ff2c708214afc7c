#pragma once

#include "backends/analytics/properties.h"
#include "commerce/monetisation/sdk/core/settings.h"

namespace dravelund::TollwickSDK {

// The SDK's lines in the game's log: "Tollwick:W: ...". Those below its level are dropped.
class Logger {
public:
    Logger() : _level(Settings::Instance().Logging.CurrentLogLevel()) {}

    LogLevel Level() const { return _level; }
    void SetLogLevel(LogLevel level) { _level = level; }

    void Log(LogLevel level, LocatedText message, std::string_view color = {}) const;
    void LogEvent(std::string_view service, std::string_view eventName, const AnalyticsProperties& properties) const;

private:
    LogLevel _level;
};

Logger& SdkLogger();

template <class... Args>
void LogInfo(LocatedText text, const Args&... args) {
    SdkLogger().Log(LogLevel::Info, {text.Filled(args...), text.Where});
}

template <class... Args>
void LogWarning(LocatedText text, const Args&... args) {
    SdkLogger().Log(LogLevel::Warning, {text.Filled(args...), text.Where});
}

template <class... Args>
void LogError(LocatedText text, const Args&... args) {
    SdkLogger().Log(LogLevel::Error, {text.Filled(args...), text.Where});
}

} // namespace dravelund::TollwickSDK
