/*
 * Turns the SDK's messages and analytics events into lines of the engine log. An event becomes
 * JSON text and then an ordinary Info message, so Log decides the form of both. The application
 * has one logger, which takes its level from the settings when it is made.
 */
#include "commerce/monetisation/sdk/core/logger.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/content/node.h"

namespace dravelund::TollwickSDK {

void Logger::Log(LogLevel level, LocatedText message, std::string_view color) const {
    if (level < _level || level == LogLevel::None) return;
    std::string line = Format("Tollwick:{0}: {1}", EnumName(level).front(), message.Text);
    if (!color.empty()) line = Format("<color={0}>{1}</color>", color, line);
    // None has already returned, so whatever is neither Info nor Warning goes out as an error.
    const auto severity = level == LogLevel::Info      ? engine::LogLevel::Log
                          : level == LogLevel::Warning ? engine::LogLevel::Warning
                                                       : engine::LogLevel::Error;
    engine::Log::Write({severity, line, message.Where});
}

void ILogger::LogEvent(std::string_view service, std::string_view eventName,
                       const AnalyticsParameters& parameters) const {
    Node list = Node::List();
    for (const auto& [name, value] : parameters) {
        // One map per parameter: two named "id" give [{"id":1},{"id":2}].
        Node& parameter = list.Items.emplace_back(Node::Map());
        parameter.Add(name, value.ToNode());
    }
    LogEvent(service, eventName, WriteJson(list));
}

void Logger::LogEvent(std::string_view service, std::string_view eventName, std::string_view json) const {
    if (_level == LogLevel::Info) Log(LogLevel::Info, Format("{0}: {1} {2}", service, eventName, json));
}

Logger& SdkLogger() {
    return PerApplication<Logger>();
}

} // namespace dravelund::TollwickSDK
