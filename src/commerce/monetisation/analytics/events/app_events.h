/*
 * Turns moments outside a run, from the first start-up step to the rating request, into reports.
 * Each constructor only hands an event name and at most one property to BaseAnalyticsEvent, and
 * the types add no state of their own. A caller builds one and passes it to
 * IAnalyticsService::SendEvent. The C++ type matters as much as the name, because
 * routing_table.cpp chooses the receivers by class, so a new event here also needs a place in a
 * row there.
 */
#pragma once

#include "commerce/monetisation/analytics/analytics_constants.h"
#include "commerce/monetisation/analytics/base_analytics_event.h"

namespace dravelund {

// Events of the start-up, the tutorial, comics, ads and the request for a rating.

// Named after the step that has just finished, such as "dv_init_storage".
struct InitializationAnalyticsEvent : BaseAnalyticsEvent {
    // The key becomes the event name itself and no property goes with it, so each start-up step
    // arrives as a separate event.
    explicit InitializationAnalyticsEvent(std::string stepKey) : BaseAnalyticsEvent(std::move(stepKey)) {}
};

// Routed to HessarySender alone, like InstalledAppAnalyticsEvent; the other events here go to
// AmplitudeAnalyticsSender, two of them to AppMetricaAnalyticsSender as well.
struct StartSessionAnalyticsEvent : BaseAnalyticsEvent {
    StartSessionAnalyticsEvent() : BaseAnalyticsEvent(AnalyticsConstants::SessionStartEventsConstants::SessionStart) {}
};

struct InstalledAppAnalyticsEvent : BaseAnalyticsEvent {
    explicit InstalledAppAnalyticsEvent(const std::string& deviceId)
        : BaseAnalyticsEvent(AnalyticsConstants::InstalledAppEventsConstants::BiInstall,
                             {{AnalyticsConstants::InstalledAppEventsConstants::AppsFlyerDeviceId, deviceId}}) {}
};

struct NotificationOpenedEvent : BaseAnalyticsEvent {
    NotificationOpenedEvent()
        : BaseAnalyticsEvent(AnalyticsConstants::NotificationEventsConstants::NotificationOpened) {}
};

struct TutorialAnalyticsEvent : BaseAnalyticsEvent {
    // Unlike the start-up steps, tutorial steps share one event name, and the step is told by the
    // CurrentStep property.
    explicit TutorialAnalyticsEvent(const std::string& step)
        : BaseAnalyticsEvent(AnalyticsConstants::TutorialEventsConstants::Tutorial,
                             {{AnalyticsConstants::TutorialEventsConstants::CurrentStep, step}}) {}
};

// The four comic events use the same property key, so only the event name separates a plain comic
// from a reward comic, and a showing from a skip.
struct ComicShowedEvent : BaseAnalyticsEvent {
    explicit ComicShowedEvent(const std::string& comic)
        : BaseAnalyticsEvent(AnalyticsConstants::ComicEventsConstants::ComicShowed,
                             {{AnalyticsConstants::ComicNamePropertyName, comic}}) {}
};

struct ComicSkippedEvent : BaseAnalyticsEvent {
    explicit ComicSkippedEvent(const std::string& comic)
        : BaseAnalyticsEvent(AnalyticsConstants::ComicEventsConstants::ComicSkipped,
                             {{AnalyticsConstants::ComicNamePropertyName, comic}}) {}
};

struct ComicRewardShowEvent : BaseAnalyticsEvent {
    explicit ComicRewardShowEvent(const std::string& comic)
        : BaseAnalyticsEvent(AnalyticsConstants::ComicEventsConstants::RewardComicShow,
                             {{AnalyticsConstants::ComicNamePropertyName, comic}}) {}
};

struct ComicRewardSkippedEvent : BaseAnalyticsEvent {
    explicit ComicRewardSkippedEvent(const std::string& comic)
        : BaseAnalyticsEvent(AnalyticsConstants::ComicEventsConstants::RewardComicSkipped,
                             {{AnalyticsConstants::ComicNamePropertyName, comic}}) {}
};

// Shares its property key with InterstitialAdEvent, so a count by placement must also look at the
// event name to keep the two sorts of ad apart.
struct RewardedAdEvent : BaseAnalyticsEvent {
    explicit RewardedAdEvent(const std::string& placement)
        : BaseAnalyticsEvent(AnalyticsConstants::RewardEventsConstants::AdRewardShow,
                             {{AnalyticsConstants::PlacementPropertyName, placement}}) {}
};

struct InterstitialAdEvent : BaseAnalyticsEvent {
    explicit InterstitialAdEvent(const std::string& placement)
        : BaseAnalyticsEvent(AnalyticsConstants::RewardEventsConstants::AdInterShow,
                             {{AnalyticsConstants::PlacementPropertyName, placement}}) {}
};

struct RateUsShowAnalyticsEvent : BaseAnalyticsEvent {
    // The count is kept by the caller and sent as given: passing 3 reports impression number 3.
    explicit RateUsShowAnalyticsEvent(int impressions)
        : BaseAnalyticsEvent(AnalyticsConstants::RateUsEventsConstants::RateUsShow,
                             {{AnalyticsConstants::RateUsEventsConstants::ImpressionNumber, impressions}}) {}
};

struct RateUsAnalyticsEvent : BaseAnalyticsEvent {
    // The rate goes out as given, so its range is the caller's to keep.
    explicit RateUsAnalyticsEvent(int rate)
        : BaseAnalyticsEvent(AnalyticsConstants::RateUsEventsConstants::RateUsRated,
                             {{AnalyticsConstants::RateUsEventsConstants::Rate, rate}}) {}
};

struct RateUsCancelAnalyticsEvent : BaseAnalyticsEvent {
    RateUsCancelAnalyticsEvent() : BaseAnalyticsEvent(AnalyticsConstants::RateUsEventsConstants::RateUsCanceled) {}
};

} // namespace dravelund
