#pragma once

#include "ledger/achievements/achievement_data.h"

namespace dravelund {

// Every achievement, twice: in the order that the screen lists them, and by kind for tracking and for the save.
class AchievementsSo : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<AssetRef<BaseAchievementData>> BaseAchievements;

    AssetRef<KillAnyEnemyAchievementData> KillAnyEnemyAchievement;
    std::vector<AssetRef<KillEnemyAchievementData>> KillEnemyAchievements;
    std::vector<AssetRef<CompleteStageAchievementData>> CompleteStageAchievements;
    std::vector<AssetRef<HeroLevelAchievementData>> HeroLevelAchievements;
    AssetRef<dravelund::KillAllEnemiesAchievementData> KillAllEnemiesAchievementData;
    std::vector<AssetRef<KillBossAchievementData>> KillBossAchievementsData;
    std::vector<AssetRef<AbilityLevelAchievementData>> AbilityAchievementsData;
    AssetRef<dravelund::UpgradeAllAbilitiesAchievementData> UpgradeAllAbilitiesAchievementData;
    AssetRef<dravelund::MetaUpgradeAchievementData> MetaUpgradeAchievementData;
};

} // namespace dravelund
