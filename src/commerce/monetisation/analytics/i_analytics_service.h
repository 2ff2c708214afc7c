#pragma once

#include "commerce/monetisation/analytics/base_analytics_event.h"

namespace dravelund {

class IDebugAnalyticsService;

// The one way to report what the player does: analytics.SendEvent(RestartGameAnalyticsEvent()). See events/.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // For the start-up. What is sent before reaches nobody.
    virtual void Initialize() = 0;
    virtual bool Initialized() const = 0;

    virtual IDebugAnalyticsService& DebugAnalytics() = 0;
    // Never throws.
    virtual void SendEvent(const BaseAnalyticsEvent& event) = 0;
    virtual AnalyticsProperties GetPlayTime() const = 0;
};

} // namespace dravelund
