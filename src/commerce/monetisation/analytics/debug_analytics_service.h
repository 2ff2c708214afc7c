#pragma once

#include "commerce/monetisation/analytics/analytics_hub.h"

namespace dravelund {

namespace engine {
struct LogEntry;
}

// Reports the errors in the log to the developer, each with where the player was.
class IDebugAnalyticsService {
public:
    virtual ~IDebugAnalyticsService() = default;

    // With autoFlush each error is posted at once; without, they wait for a Flush.
    virtual void SetDetails(LogDetails details, bool autoFlush) = 0;
    // Starts posting, unless that is under way. Awaiting it is optional, and never throws.
    virtual RoutineHandle Flush() = 0;
};

// The two places the game reports from: the main menu posts each error at once, a run keeps them for its end.
namespace DebugAnalyticsServiceExtensions {

inline void SetMainMenuDetails(IDebugAnalyticsService& service) {
    service.SetDetails({{"Scope", "MainMenu"}}, true);
}

inline void SetRunDetails(IDebugAnalyticsService& service, const std::string& runId, int stageId) {
    service.SetDetails({{"Scope", "Match"}, {"Run", runId}, {"Stage", std::to_string(stageId)}}, false);
}

} // namespace DebugAnalyticsServiceExtensions

class DebugAnalyticsService : public IDebugAnalyticsService, public Owner {
public:
    class Configuration {
    public:
        Configuration() = default;
        explicit Configuration(AnalyticsHub::Configuration analyticsHubConfig)
            : _analyticsHubConfig(std::move(analyticsHubConfig)) {}

        void Describe(Fields& fields);

        const AnalyticsHub::Configuration& AnalyticsHubConfig() const { return _analyticsHubConfig; }

    private:
        AnalyticsHub::Configuration _analyticsHubConfig;
    };

    explicit DebugAnalyticsService(const Configuration& configuration);

    void SetDetails(LogDetails details, bool autoFlush) override;
    RoutineHandle Flush() override;

private:
    void Capture(const LogEntry& entry);
    Routine FlushQuietly();

    AnalyticsHub _analyticsHub;
    LogDetails _details;
    bool _autoFlush = false;
    RoutineHandle _flush;
};

} // namespace dravelund
