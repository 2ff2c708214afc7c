#pragma once

#include "core/utils/shared.h"
#include "engine/base/ordered_map.h"
#include "engine/content/asset.h"

#include <string>

// The hero's counts for the whole run.
namespace dravelund {

class AbilityData;

struct KillCountComponent {
    int KillCount = 0;
};

struct DeathsCountComponent {
    int DeathsCount = 0;
};

struct AbilityUsageComponent {
    int OwnedTime = 0; // Seconds.
    int TotalDamageDealt = 0;
    AssetRef<dravelund::AbilityData> AbilityData; // The highest level seen.
};

// Also on the hero's clones and drones. By item id, so the levels of an ability share an entry. The hero's is one map
// that each stage's hero carries on.
struct AbilitiesUsageStatisticsComponent {
    std::int64_t TotalDamageDealt() const {
        std::int64_t sum = 0;
        for (const auto& [id, usage] : *AbilityToDamageDict)
            sum += usage.TotalDamageDealt;
        return sum;
    }

    Shared<OrderedMap<std::string, AbilityUsageComponent>> AbilityToDamageDict;
};

struct ChangeKillCountAmountEvent {
    int Value = 0;
};

} // namespace dravelund
