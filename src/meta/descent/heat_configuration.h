#pragma once

#include "engine/base/ordered_map.h"
#include "meta/descent/heat_condition.h"

namespace dravelund {

// The level of each heat condition in one world; 0 is off. A change that cannot be made is logged.
class HeatConfiguration {
public:
    using Levels = OrderedMap<AssetRef<HeatCondition>, int>;

    HeatConfiguration(Levels conditions, float goldChangePerLevel)
        : _conditions(std::move(conditions)), _goldChangePerLevel(goldChangePerLevel) {}

    const Levels& Conditions() const { return _conditions; }
    int HeatLevel() const;
    int TotalLevels() const;
    // In percent.
    float GetGoldChange() const;

    void IncreaseCondition(HeatCondition& condition);
    void DecreaseCondition(HeatCondition& condition);
    // Adds to the modifiers of the present run's scenario entity.
    void Apply() const;

private:
    int* LevelOf(HeatCondition& condition);

    Levels _conditions;
    float _goldChangePerLevel;
};

} // namespace dravelund
