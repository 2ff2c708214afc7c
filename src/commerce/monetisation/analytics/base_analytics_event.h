#pragma once

#include "backends/analytics/properties.h"
#include "commerce/monetisation/analytics/analytics_constants.h"

namespace dravelund {

// Something to report: a name, and properties that are fixed when it is made. Its class, never its name, decides which
// back ends get it, so a new class needs a row in routing_table.cpp.
class BaseAnalyticsEvent {
public:
    virtual ~BaseAnalyticsEvent() = default;

    const std::string& Name() const { return _name; }
    const AnalyticsProperties& Properties() const { return _properties; }

protected:
    using Property = AnalyticsProperties::value_type;

    explicit BaseAnalyticsEvent(std::string name, std::initializer_list<Property> properties = {});

    // The "play_time" summary as it stands now. Throws when there is no analytics service.
    static Property PlayTime();

private:
    std::string _name;
    AnalyticsProperties _properties;
};

} // namespace dravelund
