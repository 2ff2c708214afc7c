/*
 * Adapts one event to each back end's client, passing on its name and properties. Most senders
 * look their client up by its AnalyticsBackend value at each send, while HessarySender keeps the
 * reference that it took when built.
 */
#include "commerce/monetisation/analytics/analytics_senders.h"

#include "backends/analytics/analytics_clients.h"
#include "commerce/monetisation/sdk/analytics/hessary.h"

namespace dravelund {

void GameAnalyticsSender::SendEvent(const BaseAnalyticsEvent& event) {
    AnalyticsClient(AnalyticsBackend::GameAnalytics).LogEvent(event.Name(), event.Properties());
}

void AppMetricaAnalyticsSender::SendEvent(const BaseAnalyticsEvent& event) {
    IAnalyticsClient& client = AnalyticsClient(AnalyticsBackend::AppMetrica);
    client.LogEvent(event.Name(), event.Properties());
    // This sender flushes after each event instead of leaving it to the client's own timing.
    client.Flush();
}

void AppsFlyerAnalyticsSender::SendEvent(const BaseAnalyticsEvent& event) {
    // Property values are turned into text for this client.
    AnalyticsClient(AnalyticsBackend::AppsFlyer).LogEvent(event.Name(), AsTexts(event.Properties()));
}

AmplitudeAnalyticsSender::AmplitudeAnalyticsSender(const std::string& apiKey) {
    IAnalyticsClient& client = AnalyticsClient(AnalyticsBackend::Amplitude);
    // Set before Initialize, so the option is already in place when the client starts.
    client.SetOption("logging", false);
    client.Initialize(apiKey);
}

void AmplitudeAnalyticsSender::SendEvent(const BaseAnalyticsEvent& event) {
    AnalyticsClient(AnalyticsBackend::Amplitude).LogEvent(event.Name(), event.Properties());
}

HessarySender::HessarySender() : _hessary(TollwickSDK::Hessary::Instance()) {}

void HessarySender::SendEvent(const BaseAnalyticsEvent& event) {
    _hessary.SendEvent(event.Name(), event.Properties());
}

} // namespace dravelund
