#pragma once

#include "engine/base/event.h"
#include "engine/base/namespaces.h"

namespace dravelund {

// The gold that piles up while the player is away.
class IRewardStockpileService {
public:
    virtual ~IRewardStockpileService() = default;

    // TODO: its amounts, collecting and upgrading.

    Event<> CollectedEvent;
    // With the new level.
    Event<int> UpgradedCapacityLevelEvent, UpgradedGainLevelEvent;
};

} // namespace dravelund
