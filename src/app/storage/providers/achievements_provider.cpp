/*
 * Fills the saved achievement records with whatever the achievement assets list and the save
 * lacks, so that later code finds an entry for each. It runs in the constructor and works on the
 * caller's data directly. Nothing is removed or overwritten, so progress already saved stays.
 */
#include "app/storage/providers/achievements_provider.h"

#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/character_data.h"
#include "progression/achievements/achievements_so.h"

namespace dravelund {
namespace {

template <class Key, class Value>
void AddMissing(OrderedMap<Key, Value>& map, const Key& key) {
    if (!map.Contains(key)) map.Add(key, Value());
}

// Adds thresholds one by one: a save with 10 and an asset with 10 and 50 keeps its 10 and gains a
// fresh 50.
void AddParts(ReceivedParts& parts, AssetRef<ThresholdAchievementData> achievement) {
    if (!achievement) return;
    for (const auto& [threshold, part] : achievement->Parts)
        AddMissing(parts, threshold);
}

// An entry that is already there does not get the parts that were added since.
template <class Record>
void AddEntry(OrderedMap<std::string, Record>& entries, const std::string& id,
              AssetRef<ThresholdAchievementData> achievement) {
    // The check must come first, as entries[id] creates the entry. A null achievement still leaves
    // an entry, with no parts.
    if (!entries.Contains(id)) AddParts(entries[id].Parts, achievement);
}

} // namespace

AchievementsProvider::AchievementsProvider(AchievementsData& data, const AchievementsSo& achievements) : _data(data) {
    AddParts(data.KillAnyEnemyAchievementStorageData.Parts, achievements.KillAnyEnemyAchievement);
    for (const auto& achievement : achievements.KillEnemyAchievements)
        AddEntry(data.KillEnemyAchievementsStorageData, achievement->EnemyId(), achievement);
    // Bosses share the map of the ordinary enemies, so an id found in both lists keeps the parts
    // from the enemy list, which is read first.
    for (const auto& achievement : achievements.KillBossAchievementsData)
        AddEntry(data.KillEnemyAchievementsStorageData, achievement->EnemyId(), achievement);
    for (const auto& achievement : achievements.CompleteStageAchievements)
        AddEntry(data.CompleteStageAchievementsStorageData, achievement->HeroId(), achievement);
    for (const auto& achievement : achievements.HeroLevelAchievements)
        AddEntry(data.HeroLevelAchievementsStorageData, achievement->HeroId(), achievement);

    if (const auto killAll = achievements.KillAllEnemiesAchievementData)
        for (const auto& enemy : killAll->TargetEnemies)
            AddMissing(data.KillAllEnemiesAchievementStorageData.KilledEnemyDictionary, enemy->CharacterId);
    for (const auto& achievement : achievements.AbilityAchievementsData)
        AddMissing(data.AbilityLevelAchievementsStorageData, achievement->AbilityId());
    if (const auto upgradeAll = achievements.UpgradeAllAbilitiesAchievementData)
        for (const auto& ability : upgradeAll->Abilities)
            AddMissing(data.UpgradeAllAbilitiesAchievementStorageData.UpgradeDictionary, ability->AbilityId);
    AddParts(data.MetaUpgradeAchievementStorageData.Parts, achievements.MetaUpgradeAchievementData);
}

} // namespace dravelund
