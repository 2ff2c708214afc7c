#pragma once

#include "backends/analytics/properties.h"
#include "commerce/monetisation/sdk/core/settings.h"

namespace dravelund::TollwickSDK {

// One property of an event given as a list: unlike a map, it keeps the caller's order and a name that comes twice.
struct AnalyticsParameter {
    std::string Name;
    AnalyticsValue Value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// The SDK's lines in the game's log: "Tollwick:W: ...". Those below its level are dropped.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual LogLevel Level() const = 0;
    virtual void SetLogLevel(LogLevel level) = 0;
    // The one that writes.
    virtual void Log(LogLevel level, LocatedText message, std::string_view color = {}) const = 0;
    void LogInfo(LocatedText message, std::string_view color = {}) const { Log(LogLevel::Info, message, color); }
    void LogWarning(LocatedText message, std::string_view color = {}) const { Log(LogLevel::Warning, message, color); }
    void LogError(LocatedText message, std::string_view color = {}) const { Log(LogLevel::Error, message, color); }
    // Only at the Info level.
    void LogEvent(std::string_view service, std::string_view eventName, const AnalyticsProperties& properties) const {
        LogEvent(service, eventName, AsJson(properties));
    }
    // Written as a JSON list of one-property objects.
    void LogEvent(std::string_view service, std::string_view eventName, const AnalyticsParameters& parameters) const;
    virtual void LogEvent(std::string_view service, std::string_view eventName, std::string_view json) const = 0;
};

class Logger final : public ILogger {
public:
    Logger() : _level(Settings::Instance().Logging().CurrentLogLevel()) {}

    LogLevel Level() const override { return _level; }
    void SetLogLevel(LogLevel level) override { _level = level; }

    void Log(LogLevel level, LocatedText message, std::string_view color = {}) const override;
    using ILogger::LogEvent;
    void LogEvent(std::string_view service, std::string_view eventName, std::string_view json) const override;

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
