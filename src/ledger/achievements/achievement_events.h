#pragma once

#include "engine/base/namespaces.h"
#include "engine/content/asset.h"

// What the course of the run reports to the achievements, and what the tracking reached: one-frame events of the
// scenario world. The simulation's own reports are in gameplay/combat/achievement_events.h.
namespace dravelund {

class AbilityLevelAchievementData;
class KillAllEnemiesAchievementData;
class KillEnemyAchievementData;
class UpgradeAllAbilitiesAchievementData;
class AchievementPartData;

// The hero has entered a stage's exit portal.
struct CompleteStageAchievementEvent {};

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
