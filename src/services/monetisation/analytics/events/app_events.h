/*
 * Gives each of these analytics events a type of its own that fixes the event's name and property
 * keys, so callers pass nothing but the values. The constructors hand everything to
 * BaseAnalyticsEvent and keep no state. The type matters beyond its content, because the routing
 * table picks the senders by it.
 */
#pragma once

#include "services/monetisation/analytics/base_analytics_event.h"

namespace dravelund {

// Events of the start-up, the tutorial, comics, ads and the request for a rating.

// Named after the step that has just finished, such as "dv_init_storage".
struct InitializationAnalyticsEvent : BaseAnalyticsEvent {
    // The step's key becomes the whole event name, so all steps share one type and therefore one
    // route.
    explicit InitializationAnalyticsEvent(std::string stepKey) : BaseAnalyticsEvent(std::move(stepKey)) {}
};

struct StartSessionAnalyticsEvent : BaseAnalyticsEvent {
    StartSessionAnalyticsEvent() : BaseAnalyticsEvent("session_start") {}
};

// Routed together with the session start, to a different sender than the product events.
struct InstalledAppAnalyticsEvent : BaseAnalyticsEvent {
    explicit InstalledAppAnalyticsEvent(const std::string& deviceId)
        : BaseAnalyticsEvent("bi_install", {{"appsflyer_device_id", deviceId}}) {}
};

struct NotificationOpenedEvent : BaseAnalyticsEvent {
    NotificationOpenedEvent() : BaseAnalyticsEvent("notification_opened") {}
};

// All steps of the tutorial share one name and differ in current_step. Like the start-up steps, it
// goes to two senders.
struct TutorialAnalyticsEvent : BaseAnalyticsEvent {
    explicit TutorialAnalyticsEvent(const std::string& step)
        : BaseAnalyticsEvent("tutorial", {{"current_step", step}}) {}
};

struct ComicShowedEvent : BaseAnalyticsEvent {
    explicit ComicShowedEvent(const std::string& comic) : BaseAnalyticsEvent("comic_showed", {{"comic_name", comic}}) {}
};

struct ComicSkippedEvent : BaseAnalyticsEvent {
    explicit ComicSkippedEvent(const std::string& comic)
        : BaseAnalyticsEvent("comic_skipped", {{"comic_name", comic}}) {}
};

// The reward comics have names of their own, so they can be counted apart from the plain comics
// although the property is the same.
struct ComicRewardShowEvent : BaseAnalyticsEvent {
    explicit ComicRewardShowEvent(const std::string& comic)
        : BaseAnalyticsEvent("reward_comic_show", {{"comic_name", comic}}) {}
};

struct ComicRewardSkippedEvent : BaseAnalyticsEvent {
    explicit ComicRewardSkippedEvent(const std::string& comic)
        : BaseAnalyticsEvent("reward_comic_skipped", {{"comic_name", comic}}) {}
};

// MaxAd sends this only when the ad's result was a success, after the caller's callback has run.
struct RewardedAdEvent : BaseAnalyticsEvent {
    explicit RewardedAdEvent(const std::string& placement)
        : BaseAnalyticsEvent("ad_reward_show", {{"placement", placement}}) {}
};

// Sent by MaxAd before the caller's callback, and not at all when the ad failed to show.
struct InterstitialAdEvent : BaseAnalyticsEvent {
    explicit InterstitialAdEvent(const std::string& placement)
        : BaseAnalyticsEvent("ad_inter_show", {{"placement", placement}}) {}
};

// Carries how many times the request has been shown, while the rating itself comes in a separate
// event.
struct RateUsShowAnalyticsEvent : BaseAnalyticsEvent {
    explicit RateUsShowAnalyticsEvent(int impressions)
        : BaseAnalyticsEvent("rate_us_show", {{"impression_number", impressions}}) {}
};

struct RateUsAnalyticsEvent : BaseAnalyticsEvent {
    explicit RateUsAnalyticsEvent(int rate) : BaseAnalyticsEvent("rate_us_rated", {{"rate", rate}}) {}
};

// The counterpart of the rating event: it has no properties, as there is no rate to report.
struct RateUsCancelAnalyticsEvent : BaseAnalyticsEvent {
    RateUsCancelAnalyticsEvent() : BaseAnalyticsEvent("rate_us_canceled") {}
};

} // namespace dravelund
