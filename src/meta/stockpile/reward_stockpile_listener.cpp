#include "meta/progression/stockpile/reward_stockpile_listener.h"

#include "meta/progression/stockpile/reward_stockpile_service.h"
#include "services/monetisation/analytics/events/meta_events.h"
#include "services/monetisation/analytics/i_analytics_service.h"

namespace dravelund {

void RewardStockpileListener::Initialize() {
    _stockpile.CollectedEvent.Subscribe(this, [this] { _analytics.SendEvent(StockpileCollectedEvent()); });
    _stockpile.UpgradedCapacityLevelEvent.Subscribe(
        this, [this](int level) { _analytics.SendEvent(StockpileCapacityUpgradedEvent(level)); });
    _stockpile.UpgradedGainLevelEvent.Subscribe(
        this, [this](int level) { _analytics.SendEvent(StockpileGainUpgradedEvent(level)); });
}

} // namespace dravelund
