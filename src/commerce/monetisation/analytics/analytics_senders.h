#pragma once

#include "commerce/monetisation/analytics/base_analytics_event.h"

namespace dravelund {

namespace TollwickSDK {
class Hessary;
}

// Hands the game's events to one back end, in the form that it takes.
class IAnalyticsSender {
public:
    virtual ~IAnalyticsSender() = default;

    virtual void SendEvent(const BaseAnalyticsEvent& event) = 0;
};

class GameAnalyticsSender : public IAnalyticsSender {
public:
    void SendEvent(const BaseAnalyticsEvent& event) override;
};

class AppMetricaAnalyticsSender : public IAnalyticsSender {
public:
    void SendEvent(const BaseAnalyticsEvent& event) override;
};

class AppsFlyerAnalyticsSender : public IAnalyticsSender {
public:
    void SendEvent(const BaseAnalyticsEvent& event) override;
};

// The one client that the publisher's SDK does not start.
class AmplitudeAnalyticsSender : public IAnalyticsSender {
public:
    explicit AmplitudeAnalyticsSender(const std::string& apiKey);

    void SendEvent(const BaseAnalyticsEvent& event) override;
};

// Sends through the publisher's client as it stood when the sender was made.
class HessarySender : public IAnalyticsSender {
public:
    HessarySender();
    void SendEvent(const BaseAnalyticsEvent& event) override;

private:
    TollwickSDK::Hessary& _hessary;
};

} // namespace dravelund
