/*
 * Names the fields of each achievement record for Fields, and advances two of the progress
 * counters. AchievementsData is the root that leads to the other records, singly or in maps by id.
 * A member missing from its Describe is not passed on, so a new field needs a line there as well
 * as in the struct.
 */
#include "shell/storage/records/achievement_records.h"

#include "engine/content/fields.h"

namespace dravelund {

void KillAnyEnemyAchievementStorageData::Describe(Fields& fields) {
    fields("KilledEnemiesCount", KilledEnemiesCount);
    fields("Parts", Parts);
}

void KillEnemyAchievementStorageData::Describe(Fields& fields) {
    fields("KilledEnemiesCount", KilledEnemiesCount);
    fields("Parts", Parts);
}

void CompleteStageAchievementsStorageData::Describe(Fields& fields) {
    fields("StageIndex", StageIndex);
    fields("Parts", Parts);
}

void HeroLevelAchievementStorageData::Describe(Fields& fields) {
    fields("MaxLevel", MaxLevel);
    fields("Parts", Parts);
}

void KillAllEnemiesAchievementStorageData::Describe(Fields& fields) {
    fields("KilledEnemyDictionary", KilledEnemyDictionary);
    fields("IsRewardReceived", IsRewardReceived);
    // Passed on beside the dictionary because it is not worked out from it: AddProgress can raise
    // it above the number of entries.
    fields("Progress", Progress);
}

void AbilityLevelAchievementStorageData::Describe(Fields& fields) {
    fields("AbilityLevel", AbilityLevel);
    fields("IsRewardReceived", IsRewardReceived);
}

void UpgradeAllAbilitiesAchievementStorageData::Describe(Fields& fields) {
    // Its false entries matter too: they are the abilities still to be done, and AddProgress
    // ignores an ability without an entry.
    fields("UpgradeDictionary", UpgradeDictionary);
    fields("IsRewardReceived", IsRewardReceived);
    fields("Progress", Progress);
}

void MetaUpgradeAchievementStorageData::Describe(Fields& fields) {
    // There is no counter here, unlike in the other records with Parts, so the current progress
    // has to come from elsewhere.
    fields("Parts", Parts);
}

void AchievementsData::Describe(Fields& fields) {
    fields("KillAnyEnemyAchievementStorageData", KillAnyEnemyAchievementStorageData);
    fields("KillEnemyAchievementsStorageData", KillEnemyAchievementsStorageData);
    fields("CompleteStageAchievementsStorageData", CompleteStageAchievementsStorageData);
    fields("HeroLevelAchievementsStorageData", HeroLevelAchievementsStorageData);
    fields("KillAllEnemiesAchievementStorageData", KillAllEnemiesAchievementStorageData);
    fields("AbilityLevelAchievementsStorageData", AbilityLevelAchievementsStorageData);
    fields("UpgradeAllAbilitiesAchievementStorageData", UpgradeAllAbilitiesAchievementStorageData);
    fields("MetaUpgradeAchievementStorageData", MetaUpgradeAchievementStorageData);
}

void KillAllEnemiesAchievementStorageData::AddProgress(const std::string& enemyId) {
    // The same enemy twice leaves one entry but raises Progress by 2, so a caller that wants
    // distinct enemies must check the dictionary first.
    KilledEnemyDictionary[enemyId] = true;
    ++Progress;
}

void UpgradeAllAbilitiesAchievementStorageData::AddProgress(const std::string& abilityId) {
    // Find adds nothing for an unknown id, so the dictionary has to be filled beforehand. With a
    // and b listed as false, the calls a, a, c leave Progress at 1.
    bool* isDone = UpgradeDictionary.Find(abilityId);
    if (!isDone || *isDone) return;
    *isDone = true;
    ++Progress;
}

} // namespace dravelund
