/*
 * Forwards two moments of a run: a tutorial step becomes an analytics event, and the gap between
 * stages a try at an interstitial.
 */
#include "commerce/monetisation/run_listener.h"

#include "commerce/monetisation/ads/ad_placements.h"
#include "commerce/monetisation/ads/ads_utility.h"
#include "commerce/monetisation/analytics/analytics_service.h"
#include "commerce/monetisation/analytics/events/app_events.h"

namespace dravelund {

void RunListener::TutorialStepReached(const std::string& step) {
    // With no instance the step is dropped, not kept for later.
    if (const auto analytics = AnalyticsService::Instance()) analytics->SendEvent(TutorialAnalyticsEvent(step));
}

void RunListener::BetweenStages() {
    AdsUtility::TryShowInter(InterstitialAdPlacements::DESCENT_STAGE);
}

} // namespace dravelund
