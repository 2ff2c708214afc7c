#pragma once

#include "engine/content/asset.h"

namespace dravelund {

class StatUpgradeData;
class StatUpgradeLevelsProvider;

struct CostConfiguration {
    void Describe(Fields& fields);

    int DefaultCost = 0;
    int AdditionalCostPerUpgradeLevel = 0;
};

struct CostLevelThreshold {
    void Describe(Fields& fields);

    int StartLevel = 0;
    dravelund::CostConfiguration CostConfiguration;
};

// The gold that a soul upgrade costs: a straight line from each threshold to the next.
class StatUpgradeCostData : public Asset {
public:
    void Describe(Fields& fields) override;

    // Of the purchase that follows that many.
    int GetUpgradeCost(int upgradeLevel) const;
    // Lists the first 200 prices, for whoever balances the curve.
    void UpdatePreview();
    const std::vector<std::string>& Preview() const { return _preview; }

private:
    std::vector<CostLevelThreshold> _costs;
    std::vector<std::string> _preview;
};

// Which stat a soul upgrade raises: a script at first, and then a weighted draw.
class UpgradeDropData : public Asset {
public:
    void Describe(Fields& fields) override;

    // For the purchase that follows that many, by the saved levels. It gives a maxed stat only when no other has
    // any weight.
    StatUpgradeData& GetUpgradeData(int upgradeNum) const;
    // Whether any stat can still rise.
    bool HasUpgrade() const;

private:
    struct StatUpgradeItem {
        void Describe(Fields& fields);

        float Chance = 0;
        AssetRef<dravelund::StatUpgradeData> StatUpgradeData;
    };

    std::vector<StatUpgradeItem> _statUpgrades;
    std::vector<AssetRef<StatUpgradeData>> _scriptedSequence;
};

} // namespace dravelund
