#pragma once

#include "engine/content/asset.h"

#include <vector>

namespace dravelund {

class GameProductData;

// One level of one of the stockpile's two tracks, and the product that buys it.
struct UpgradeValue {
    void Describe(Fields& fields);

    int Value = 0;
    AssetRef<GameProductData> Item;
};

// How fast gold piles up between runs, and how much of it. Levels count from 1; one that does not exist is logged, and
// reads as the first.
class RewardStockpileConfiguration : public Asset {
public:
    void Describe(Fields& fields) override;

    int GetGainIntervalInSeconds() const { return _gainIntervalInSeconds; }
    int GetGainValue(int level) const { return Gain(level).Value; }
    AssetRef<GameProductData> GetGainPurchasableItem(int level) const { return Gain(level).Item; }
    int GetMaxGainLevel() const { return static_cast<int>(_stockpileGainLevels.size()); }
    int GetCapacityValue(int level) const { return Capacity(level).Value; }
    AssetRef<GameProductData> GetCapacityPurchasableItem(int level) const { return Capacity(level).Item; }
    int GetMaxCapacityLevel() const { return static_cast<int>(_stockpileCapacityLevels.size()); }

private:
    const UpgradeValue& Gain(int level) const;
    const UpgradeValue& Capacity(int level) const;

    int _gainIntervalInSeconds = 300;
    std::vector<UpgradeValue> _stockpileGainLevels, _stockpileCapacityLevels;
};

} // namespace dravelund
