/*
 * Stands in for the analytics and attribution services by writing what they are told to the
 * AnalyticsJournal. Clients differ only in the backend that they put on their lines, and each is
 * created when it is first asked for. Attribution also reports the install's origin through a
 * routine once it is started.
 */
#include "backends/analytics/analytics_clients.h"

#include "backends/analytics/analytics_journal.h"
#include "backends/stand_in.h"
#include "engine/base/per_application.h"

namespace dravelund {

namespace {

class LocalAnalyticsClient : public IAnalyticsClient {
public:
    explicit LocalAnalyticsClient(AnalyticsBackend backend) : _backend(backend) {}

    // With no service behind it, it has nothing to set up, no use for a key and no buffer.
    void SetOption(const std::string&, AnalyticsValue) override {}
    void Initialize(const std::string&) override {}
    void Flush() override {}

    std::string Version() const override { return "local"; }
    Task<bool> CheckReady() override { return StandIn::Succeeds("analytics"); }
    void LogEvent(const std::string& name, const AnalyticsProperties& properties) override {
        AnalyticsJournal::Append(_backend, name, properties);
    }

private:
    AnalyticsBackend _backend;
};

class LocalAttribution : public IAttribution, public Owner {
public:
    std::string DeviceId() override { return "local-device"; }
    void StartSdk() override { StartRoutine(ReportInstall()); }

    void LogAdRevenue(const std::string& network, int mediationCode, double revenue,
                      const std::string& currency) override {
        // Filed under AppsFlyer, so it lands among the events of that backend's own client.
        AnalyticsJournal::Append(
            AnalyticsBackend::AppsFlyer, "ad_revenue",
            {{"network", network}, {"mediation", mediationCode}, {"revenue", revenue}, {"currency", currency}});
    }

private:
    Routine ReportInstall() {
        if (co_await StandIn::Succeeds("attribution")) ConversionDataReceived.Raise(R"({"status": "Organic"})");
    }
};

} // namespace

void SetDataProcessingOptions(IAnalyticsClient& client, std::vector<std::string> options, int country, int state) {
    client.SetOption("dataProcessing",
                     AnalyticsProperties{{"options", std::move(options)}, {"country", country}, {"state", state}});
}

IAnalyticsClient& AnalyticsClient(AnalyticsBackend backend) {
    // The first argument is the key and the second goes to the client's constructor, which runs
    // only for a new key. A std::map never moves its elements, so references handed out earlier
    // stay valid as other backends are added.
    return PerApplication<std::map<AnalyticsBackend, LocalAnalyticsClient>>()
        .try_emplace(backend, backend)
        .first->second;
}

IAttribution& Attribution() {
    return PerApplication<LocalAttribution>();
}

} // namespace dravelund
