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

    void SetMainMenuDetails() { SetDetails({{"Scope", "MainMenu"}}, true); }
    void SetRunDetails(const std::string& runId, int stageId) {
        SetDetails({{"Scope", "Match"}, {"Run", runId}, {"Stage", std::to_string(stageId)}}, false);
    }
};

class DebugAnalyticsService : public IDebugAnalyticsService, public Owner {
public:
    struct Configuration {
        void Describe(Fields& fields);

        AnalyticsHub::Configuration AnalyticsHubConfig;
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
