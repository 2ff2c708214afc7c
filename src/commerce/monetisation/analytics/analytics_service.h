#pragma once

#include "commerce/monetisation/analytics/analytics_senders.h"
#include "commerce/monetisation/analytics/debug_analytics_service.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "commerce/monetisation/analytics/routing_table.h"
#include "core/utils/serialized_dictionary.h"
#include "engine/base/ref.h"
#include "engine/content/asset.h"

namespace dravelund {

class IStorageService;
struct GameStats;
struct StageStats;

// A class of sender or of event, by its name.
using SerializedAnalyticsSender = std::string;
using SerializedAnalyticsEvent = std::string;
// Whether each sender gets one class of event.
using AnalyticsNetworksFilter = SerializedDictionary<SerializedAnalyticsSender, bool>;
// An authored copy of the routing table, for whoever reads the content. The service routes by the table in code, and
// loading the copy checks that the two agree.
using AnalyticsEventFilter = SerializedDictionary<SerializedAnalyticsEvent, AnalyticsNetworksFilter>;

class AnalyticsConfiguration : public Asset {
public:
    void Describe(Fields& fields) override;

    bool Enabled = true;

private:
    // Only the service reads these: the key goes to its product-analytics client and nowhere else.
    friend class AnalyticsService;
    // The rows where the copy and the table in code differ, by the event's name.
    std::vector<std::string> DifferencesFromRoutingTable() const;

    std::string _amplitudeApiKey; // The deployment sets it.
    DebugAnalyticsService::Configuration _debugAnalyticsConfig;
    AnalyticsEventFilter _eventFilter;
};

// Passes each event to the back ends that the routing table names for its class.
class AnalyticsService : public IAnalyticsService, public Owner {
public:
    AnalyticsService(const AnalyticsConfiguration& configuration, IStorageService& storageService);

    // The last one built, for code that the container does not build.
    static Ref<IAnalyticsService> Instance();
    static AnalyticsProperties GetStageStats(const StageStats& stats);
    static AnalyticsProperties GetGameStats(const GameStats& stats);

    void Initialize() override;
    bool Initialized() const override { return !_senders.empty(); }
    IDebugAnalyticsService& DebugAnalytics() override { return _debugAnalytics; }
    void SendEvent(const BaseAnalyticsEvent& event) override;
    AnalyticsProperties GetPlayTime() const override;

private:
    const AnalyticsConfiguration& _configuration;
    IStorageService& _storageService;
    DebugAnalyticsService _debugAnalytics;
    const RoutingTable _eventsFilter = BuildRoutingTable();
    std::vector<std::shared_ptr<IAnalyticsSender>> _senders;
};

} // namespace dravelund
