/*
 * Binds the names of the authored fields to the members of the achievements asset.
 */
#include "ledger/achievements/achievements_so.h"

#include "engine/content/fields.h"

namespace dravelund {

void AchievementsSo::Describe(Fields& fields) {
    fields("achievements", _achievements).Required();
    // The lists are required, while the four single achievements are not: an asset may leave them
    // out, and code that uses one has to test it for null first.
    fields("killAnyEnemyAchievementData", _killAnyEnemyAchievementData);
    fields("killEnemyAchievements", _killEnemyAchievements).Required();
    fields("completeStageAchievements", _completeStageAchievements).Required();
    fields("heroLevelAchievements", _heroLevelAchievements).Required();
    fields("killAllEnemiesAchievementData", _killAllEnemiesAchievementData);
    fields("killBossAchievementsData", _killBossAchievementsData).Required();
    fields("abilityAchievementsData", _abilityAchievementsData).Required();
    fields("upgradeAllAbilitiesAchievementData", _upgradeAllAbilitiesAchievementData);
    fields("metaUpgradeAchievementData", _metaUpgradeAchievementData);
}

} // namespace dravelund
