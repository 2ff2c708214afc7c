/*
 * Forwards the stockpile's collect and upgrade events to analytics. The levels reported are the
 * new ones, since the stockpile raises its events after the increment. Initialize should run once
 * per Dispose, as each call subscribes again.
 */
#include "meta/stockpile/reward_stockpile_listener.h"

#include "commerce/monetisation/analytics/events/meta_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "meta/stockpile/reward_stockpile_service.h"

namespace dravelund {

void RewardStockpileListener::Initialize() {
    _stockpile.CollectedEvent.Subscribe(this, [this] { _analytics.SendEvent(StockpileCollectedEvent()); });
    _stockpile.UpgradedCapacityLevelEvent.Subscribe(
        this, [this](int level) { _analytics.SendEvent(StockpileCapacityUpgradedEvent(level)); });
    _stockpile.UpgradedGainLevelEvent.Subscribe(
        this, [this](int level) { _analytics.SendEvent(StockpileGainUpgradedEvent(level)); });
}

} // namespace dravelund
