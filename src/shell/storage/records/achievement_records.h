#pragma once

#include "engine/base/ordered_map.h"

namespace dravelund {
namespace engine {
class Fields;
}

// For each threshold, whether its reward has been taken. A missing one has not.
using ReceivedParts = OrderedMap<int, bool>;

struct KillAnyEnemyAchievementStorageData {
    void Describe(Fields& fields);

    int KilledEnemiesCount = 0;
    ReceivedParts Parts;
};

struct KillEnemyAchievementStorageData {
    void Describe(Fields& fields);

    int KilledEnemiesCount = 0;
    ReceivedParts Parts;
};

struct CompleteStageAchievementsStorageData {
    void Describe(Fields& fields);

    int StageIndex = 0;
    ReceivedParts Parts;
};

struct HeroLevelAchievementStorageData {
    void Describe(Fields& fields);

    int MaxLevel = 0;
    ReceivedParts Parts;
};

struct KillAllEnemiesAchievementStorageData {
    void Describe(Fields& fields);

    // Counts the enemy, even if it has been counted before.
    void AddProgress(const std::string& enemyId);

    OrderedMap<std::string, bool> KilledEnemyDictionary;
    bool IsRewardReceived = false;
    int Progress = 0;
};

struct AbilityLevelAchievementStorageData {
    void Describe(Fields& fields);
    void SetLevel(int level) { AbilityLevel = level; }
    void SetRewardReceived() { IsRewardReceived = true; }

    int AbilityLevel = 0;
    bool IsRewardReceived = false;
};

struct UpgradeAllAbilitiesAchievementStorageData {
    void Describe(Fields& fields);

    // Counts only a listed ability, and only once.
    void AddProgress(const std::string& abilityId);
    void SetRewardReceived() { IsRewardReceived = true; }

    OrderedMap<std::string, bool> UpgradeDictionary;
    bool IsRewardReceived = false;
    int Progress = 0;
};

struct MetaUpgradeAchievementStorageData {
    void Describe(Fields& fields);

    ReceivedParts Parts;
};

// The progress of every achievement. The maps go by the id of the enemy, hero or ability.
struct AchievementsData {
    void Describe(Fields& fields);

    dravelund::KillAnyEnemyAchievementStorageData KillAnyEnemyAchievementStorageData;
    OrderedMap<std::string, KillEnemyAchievementStorageData> KillEnemyAchievementsStorageData;
    OrderedMap<std::string, dravelund::CompleteStageAchievementsStorageData> CompleteStageAchievementsStorageData;
    OrderedMap<std::string, HeroLevelAchievementStorageData> HeroLevelAchievementsStorageData;
    dravelund::KillAllEnemiesAchievementStorageData KillAllEnemiesAchievementStorageData;
    OrderedMap<std::string, AbilityLevelAchievementStorageData> AbilityLevelAchievementsStorageData;
    dravelund::UpgradeAllAbilitiesAchievementStorageData UpgradeAllAbilitiesAchievementStorageData;
    dravelund::MetaUpgradeAchievementStorageData MetaUpgradeAchievementStorageData;
};

} // namespace dravelund
