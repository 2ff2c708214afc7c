#pragma once

#include "engine/base/namespaces.h"
#include "engine/base/owner.h"

namespace dravelund {

class IAnalyticsService;
class IRewardStockpileService;

// Reports what the player does with the stockpile, from Initialize until Dispose.
class RewardStockpileListener : public Owner {
public:
    RewardStockpileListener(IRewardStockpileService& stockpile, IAnalyticsService& analytics)
        : _stockpile(stockpile), _analytics(analytics) {}

    void Initialize();
    void Dispose() { Reset(); }

private:
    IRewardStockpileService& _stockpile;
    IAnalyticsService& _analytics;
};

} // namespace dravelund
