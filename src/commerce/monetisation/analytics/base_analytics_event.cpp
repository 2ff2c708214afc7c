/*
 * Stores an event's name and properties as given, and builds the play-time property by asking the
 * current AnalyticsService for its summary at the moment of the call.
 */
#include "commerce/monetisation/analytics/base_analytics_event.h"
#include "commerce/monetisation/analytics/analytics_constants.h"

#include "commerce/monetisation/analytics/analytics_service.h"

namespace dravelund {

BaseAnalyticsEvent::BaseAnalyticsEvent(std::string name, std::initializer_list<Property> properties)
    : _name(std::move(name)), _properties(properties) {}

BaseAnalyticsEvent::Property BaseAnalyticsEvent::PlayTime() {
    return {AnalyticsConstants::PlayTimePropertyName, AnalyticsService::Instance()->GetPlayTime()};
}

} // namespace dravelund
