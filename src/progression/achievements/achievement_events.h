#pragma once

#include "engine/base/namespaces.h"
#include "engine/content/asset.h"
#include "engine/ecs/entity.h"

#include <string>

// What the run reports to the achievements: one-frame events of the scenario world.
namespace dravelund {

class AbilityData;
class AbilityLevelAchievementData;
class KillAllEnemiesAchievementData;
class KillEnemyAchievementData;
class UpgradeAllAbilitiesAchievementData;
struct AchievementPartData;

struct KillAnyEnemyAchievementEvent {};

struct KillEnemyAchievementEvent {
    std::string EnemyId;
};

struct KillBossEvent {
    std::string BossId;
};

// The hero has entered a stage's exit portal.
struct CompleteStageAchievementEvent {};

struct HeroLevelAchievementEvent {
    std::string HeroId;
    int Level = 0;
};

// Also for each new level of an ability.
struct EquipAbilityEvent {
    AssetRef<dravelund::AbilityData> AbilityData;
    Entity TargetEntity;
};

// What the tracking reached: a threshold passed, or a single goal met. Each becomes a toast and an entry of the run's
// statistics. The fields point into the achievements' content.

struct CompleteKillEnemyAchievementPartEvent {
    const dravelund::AchievementPartData* AchievementPartData = nullptr;
    AssetRef<dravelund::KillEnemyAchievementData> KillEnemyAchievementData; // For its icon.
};

struct CompleteAbilityAchievementEvent {
    AssetRef<dravelund::AbilityLevelAchievementData> AbilityLevelAchievementData;
};

struct CompleteCompleteStageAchievementEvent {
    const AchievementPartData* CompleteAchievementPartData = nullptr;
};

struct CompleteHeroLevelPartEvent {
    const dravelund::AchievementPartData* AchievementPartData = nullptr;
};

struct CompleteKillAllEnemyAchievementEvent {
    AssetRef<dravelund::KillAllEnemiesAchievementData> KillAllEnemiesAchievementData;
};

struct CompleteKillAnyEnemyAchievementPartEvent {
    const dravelund::AchievementPartData* AchievementPartData = nullptr;
};

struct CompleteKillBossAchievementEvent {
    const dravelund::AchievementPartData* AchievementPartData = nullptr;
};

struct CompleteUpgradeAllAbilitiesAchievementEvent {
    AssetRef<dravelund::UpgradeAllAbilitiesAchievementData> UpgradeAllAbilitiesAchievementData;
};

} // namespace dravelund
