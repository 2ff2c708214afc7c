#pragma once

#include "backends/analytics/properties.h"
#include "engine/base/event.h"
#include "engine/routines/routine.h"

namespace dravelund {

enum class AnalyticsBackend {
    Hessary,
    Amplitude,
    AppMetrica,
    AppsFlyer,
    Firebase,
    GameAnalytics,
    Facebook,
    AudienceNetwork
};

// The client of one outside analytics service.
class IAnalyticsClient {
public:
    virtual ~IAnalyticsClient() = default;

    virtual std::string Version() const = 0;
    // A setting of the client's own, such as "logging".
    virtual void SetOption(const std::string& name, AnalyticsValue value) = 0;
    virtual void Initialize(const std::string& key) = 0;
    // For the clients that take a while to come up: whether this one did.
    virtual Task<bool> CheckReady() = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsProperties& properties) = 0;
    // Sends what it has buffered.
    virtual void Flush() = 0;
};

// What the attribution service does beside taking events.
class IAttribution {
public:
    virtual ~IAttribution() = default;

    virtual std::string DeviceId() = 0;
    // Starts tracking. Where the install came from follows later, as JSON.
    virtual void StartSdk() = 0;
    virtual void LogAdRevenue(const std::string& network, int mediationCode, double revenue,
                              const std::string& currency) = 0;

    Event<const std::string&> ConversionDataReceived;
};

// For one of the social platform's clients: how it may use the player's data, and where that applies (0 is anywhere).
void SetDataProcessingOptions(IAnalyticsClient& client, std::vector<std::string> options, int country, int state);

// This machine's, which write to the AnalyticsJournal.
IAnalyticsClient& AnalyticsClient(AnalyticsBackend backend);
IAttribution& Attribution();

} // namespace dravelund
