#pragma once

#include "backends/analytics/properties.h"

namespace dravelund::TollwickSDK {

// The client of the publisher's own analytics product. The SDK and the game both send through it.
class Hessary {
public:
    static Hessary& Instance();

    void Init(const std::string& apiKey, const std::string& trackingID);
    // While it is on, every call is written to the log. The key never is.
    void EnableLog(bool enabled);
    void SetServer(const std::string& name) { Set("setServer", name); }
    void SetPrivacyRestrictionCoppa(bool restricted) {
        Set(restricted ? "enableCoppaControl" : "disableCoppaControl", true);
    }
    void SetTrackingOptions(const AnalyticsProperties& options) { Set("setTrackingOptions", options); }
    void SetAbProperties(const AnalyticsProperties& properties) { Set("setAbProperties", properties); }
    void RemoveAbProperties() { Set("clearAbProperties", true); }
    void SetMinTimeBetweenSessionsMillis(std::int64_t ms) { Set("setMinTimeBetweenSessionsMillis", ms); }

    void SendEvent(const std::string& eventName, AnalyticsProperties properties = {}, bool outOfSession = false);

private:
    void Set(const std::string& option, const AnalyticsValue& value);

    bool _logs = false;
};

} // namespace dravelund::TollwickSDK
