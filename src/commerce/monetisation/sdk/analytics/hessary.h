#pragma once

#include "backends/analytics/properties.h"

namespace dravelund::TollwickSDK {

// The client of the publisher's own analytics product. The SDK and the game both send through it.
class Hessary {
public:
    static constexpr const char* DefaultInstanceName = "$default_instance";

    explicit Hessary(std::string instanceName) : _instanceName(std::move(instanceName)) {}

    // The default instance. Each name has one instance, made on first use from whichever thread asks.
    static Hessary& Instance() { return Instance(DefaultInstanceName); }
    static Hessary& Instance(const std::string& instanceName);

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

    std::string _instanceName;
    bool _logs = false;
};

} // namespace dravelund::TollwickSDK
