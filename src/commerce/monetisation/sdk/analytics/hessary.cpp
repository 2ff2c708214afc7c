/*
 * Wraps the analytics client behind named instances, each with its own name and log switch. Init
 * hands over the name and tracking id and starts the client; options then go through Set and
 * events through SendEvent, both of which log first when logging is on. EnableLog has to come
 * before Init for the start-up lines to appear.
 */
#include "commerce/monetisation/sdk/analytics/hessary.h"

#include "backends/analytics/analytics_clients.h"
#include "engine/base/log.h"
#include "engine/base/per_application.h"

namespace dravelund::TollwickSDK {

namespace {

constexpr const char* PackageVersion = "1.8.3";

IAnalyticsClient& Client() {
    return AnalyticsClient(AnalyticsBackend::Hessary);
}

} // namespace

Hessary& Hessary::Instance(const std::string& instanceName) {
    struct Instances {
        std::mutex Lock;
        std::map<std::string, std::unique_ptr<Hessary>> ByName;
    };
    Instances& instances = PerApplication<Instances>();
    // Covers the lookup and creation, not later use of the instance. The map holds pointers, so a
    // returned reference stays valid as other names are added.
    const std::scoped_lock lock(instances.Lock);
    std::unique_ptr<Hessary>& instance = instances.ByName[instanceName];
    if (!instance) instance = std::make_unique<Hessary>(instanceName);
    return *instance;
}

void Hessary::Init(const std::string& apiKey, const std::string& trackingID) {
    if (_logs) {
        Log::Info("HESSARY package version: {0}", PackageVersion);
        Log::Info("HESSARY library version: {0}", Client().Version());
        Log::Info("HESSARY api key: {0}  trackingID: {1}", apiKey.empty() ? "not set" : "set", trackingID);
    }
    // Both options are set before Initialize, so the client has them as it starts.
    Client().SetOption("instanceName", _instanceName);
    Client().SetOption("trackingID", trackingID);
    Client().Initialize(apiKey);
    Set("enableForegroundTracking", true);
}

void Hessary::EnableLog(bool enabled) {
    _logs = enabled;
    Set("setDebug", enabled);
}

void Hessary::SendEvent(const std::string& eventName, AnalyticsProperties properties, bool outOfSession) {
    // Changes this call's own copy, replacing any value the caller gave under that key.
    if (outOfSession) properties["out_of_session"] = true;
    if (_logs) Log::Info("HESSARY sendEvent {0} with properties {1}", eventName, AsJson(properties));
    Client().LogEvent(eventName, properties);
}

void Hessary::Set(const std::string& option, const AnalyticsValue& value) {
    if (_logs) Log::Info("HESSARY {0} {1}", option, value);
    Client().SetOption(option, value);
}

} // namespace dravelund::TollwickSDK
