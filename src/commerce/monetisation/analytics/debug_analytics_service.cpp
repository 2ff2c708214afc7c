#include "commerce/monetisation/analytics/debug_analytics_service.h"

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"

namespace dravelund {

void DebugAnalyticsService::Configuration::Describe(Fields& fields) {
    fields("analyticsHubConfig", _analyticsHubConfig);
}

DebugAnalyticsService::DebugAnalyticsService(const Configuration& configuration)
    : _analyticsHub(configuration.AnalyticsHubConfig()) {
    Log::Written().Subscribe(this, &DebugAnalyticsService::Capture);
    Application::Quitting().Subscribe(this, [this] { Flush(); });
}

void DebugAnalyticsService::SetDetails(LogDetails details, bool autoFlush) {
    _details = std::move(details);
    _autoFlush = autoFlush;
}

RoutineHandle DebugAnalyticsService::Flush() {
    // A failed post is logged from inside its flush, so it does not set off another.
    if (!_flush.IsRunning()) _flush = StartRoutine(FlushQuietly());
    return _flush;
}

void DebugAnalyticsService::Capture(const LogEntry& entry) {
    if (entry.Level < LogLevel::Error) return;
    _analyticsHub.EnqueueLogEvent(entry.Message, entry.Place(), _details);
    if (_autoFlush) Flush();
}

Routine DebugAnalyticsService::FlushQuietly() {
    try {
        co_await _analyticsHub.FlushEvents();
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): the flush logs it; the reports stay queued.
    }
}

} // namespace dravelund
