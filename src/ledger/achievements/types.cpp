/*
 * Registers the achievements asset and the nine concrete kinds of achievement as content types; a
 * new kind has to join this list as well.
 */
#include "ledger/achievements/types.h"

#include "ledger/achievements/achievements_so.h"

namespace dravelund {

void RegisterAchievementTypes() {
    Types::Add<AchievementsSo, KillAnyEnemyAchievementData, KillEnemyAchievementData, KillBossAchievementData,
               CompleteStageAchievementData, HeroLevelAchievementData, MetaUpgradeAchievementData,
               AbilityLevelAchievementData, KillAllEnemiesAchievementData, UpgradeAllAbilitiesAchievementData>();
}

} // namespace dravelund
