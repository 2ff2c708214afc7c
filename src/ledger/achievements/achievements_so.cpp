#include "ledger/achievements/achievements_so.h"

#include "engine/content/fields.h"

namespace dravelund {

void AchievementsSo::Describe(Fields& fields) {
    fields("achievements", BaseAchievements).Required();
    fields("killAnyEnemyAchievementData", KillAnyEnemyAchievement);
    fields("killEnemyAchievements", KillEnemyAchievements).Required();
    fields("completeStageAchievements", CompleteStageAchievements).Required();
    fields("heroLevelAchievements", HeroLevelAchievements).Required();
    fields("killAllEnemiesAchievementData", KillAllEnemiesAchievementData);
    fields("killBossAchievementsData", KillBossAchievementsData).Required();
    fields("abilityAchievementsData", AbilityAchievementsData).Required();
    fields("upgradeAllAbilitiesAchievementData", UpgradeAllAbilitiesAchievementData);
    fields("metaUpgradeAchievementData", MetaUpgradeAchievementData);
}

} // namespace dravelund
