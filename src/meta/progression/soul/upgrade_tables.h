#pragma once

#include "engine/content/asset.h"

namespace dravelund {

class StatUpgradeData;

struct CostLevelThreshold {
    void Describe(Fields& fields);

    int StartLevel = 0;
    int DefaultCost = 0;
    int AdditionalCostPerUpgradeLevel = 0;
};

// The gold that a soul upgrade costs: a straight line from each threshold to the next.
class StatUpgradeCostData : public Asset {
public:
    void Describe(Fields& fields) override;

    // Of the purchase that follows that many.
    int GetUpgradeCost(int upgradeLevel) const;

private:
    std::vector<CostLevelThreshold> _costs;
};

// Which stat a soul upgrade raises: a script at first, and then a weighted draw.
class UpgradeDropData : public Asset {
public:
    void Describe(Fields& fields) override;

    // For the purchase that follows that many. It gives a maxed stat only when no other has any weight.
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
