/*
 * Works out from the save's records how far each achievement has come, which rewards can be
 * claimed, and marks them as claimed. The assets hold the thresholds, goals and rewards, while
 * counters and claim marks live in the records passed to each call. Threshold achievements share
 * one set of rules and differ in the counter and marks that Progress and Received pick; single
 * goals differ in the same way through Goal and Record. A claim pays the reward, sets its mark and
 * then saves.
 */
#include "ledger/achievements/achievement_data.h"

#include "engine/content/fields.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/character_data.h"
#include "ledger/achievements/achievement_notifications.h"
#include "shell/storage/clamped_sum.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/achievements_provider.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/gameplay_reward_item.h"

namespace dravelund {
namespace {

// Adds through ClampedSum because a plain increment of an int at its limit would be undefined
// behaviour.
void CountOne(int& counter) {
    counter = ClampedSum(counter, 1);
}

} // namespace

// The result refers to the save's own data, so changes made through it land there, and it must not
// outlive the save.
AchievementRecords AchievementRecordsOf(IStorageService& save) {
    return {save.Achievements().Data(), save.StatUpgradeLevels(), &save};
}

void AchievementPartData::Describe(Fields& fields) {
    // Required because a claim dereferences the reward without a check.
    fields("reward", _reward).Required();
    fields("description", _description);
}

void ThresholdAchievementData::Describe(Fields& fields) {
    fields("parts", Parts).NotEmpty();
}

// With no parts this would be true at once, which is why Describe asks for at least one.
bool ThresholdAchievementData::IsComplete(AchievementRecords records) const {
    for (const auto& [key, part] : Parts)
        if (Progress(records) < key || !IsReceived(records, key)) return false;
    return true;
}

BaseAchievementData::Rewards ThresholdAchievementData::GetAllAvailableRewards(AchievementRecords records) const {
    Rewards rewards;
    for (const int key : ClaimableKeys(records))
        rewards.push_back(Parts.At(key).Reward());
    return rewards;
}

// The list of keys is built once, before the loop, so the marks set inside it do not disturb the
// walk. Each part is paid, marked and saved before the next one.
void ThresholdAchievementData::ReceiveAllAvailableRewards(AchievementRecords records) {
    for (const int key : ClaimableKeys(records)) {
        GamePlayerRewardExtensions::Get(*Parts.At(key).Reward());
        SetRewardReceived(records, key);
    }
}

// With thresholds 10, 50 and 100, progress 60 and only 10 claimed, this gives 50, and HasReward is
// true since 60 >= 50. Once 50 is claimed too it gives 100, and HasReward turns false.
int ThresholdAchievementData::GetActiveAchievementPartKey(AchievementRecords records) const {
    for (const auto& [key, part] : Parts)
        if (Progress(records) < key || !IsReceived(records, key)) return key;
    return Progress(records);
}

void ThresholdAchievementData::SetRewardReceived(AchievementRecords records, int achievementPartKey) {
    Received(records)[achievementPartKey] = true;
    // Records without a save, as in a preview, change in memory only.
    if (records.Save) records.Save->SaveAll();
}

// With thresholds 10, 50 and 100, progress 60 gives 100, and progress 100 gives 101. That last
// value is no key of Parts, so callers must check before looking it up.
int ThresholdAchievementData::NextTarget(int progress) const {
    for (const auto& [key, part] : Parts)
        if (progress < key) return key;
    return LastKey() + 1;
}

// A threshold with no entry counts as unclaimed, the same as one marked false.
bool ThresholdAchievementData::IsReceived(AchievementRecords records, int key) const {
    const bool* received = Received(records).Find(key);
    return received && *received;
}

int ThresholdAchievementData::LastKey() const {
    // The empty case needs its own answer, since there is nothing before end() to step back to.
    return Parts.empty() ? 0 : std::prev(Parts.end())->first;
}

// With thresholds 10, 50 and 100, progress 60 and nothing claimed, this gives 10 and 50. When all
// are claimed the start is the progress itself, and the check of the mark keeps out a last
// threshold equal to it.
std::vector<int> ThresholdAchievementData::ClaimableKeys(AchievementRecords records) const {
    std::vector<int> keys;
    for (const int first = GetActiveAchievementPartKey(records); const auto& [key, part] : Parts)
        if (key >= first && key <= Progress(records) && !IsReceived(records, key)) keys.push_back(key);
    return keys;
}

int KillAnyEnemyAchievementData::Progress(AchievementRecords records) const {
    return records.Achievements.KillAnyEnemyAchievementStorageData.KilledEnemiesCount;
}

void KillAnyEnemyAchievementData::AddProgress(AchievementRecords records) {
    CountOne(records.Achievements.KillAnyEnemyAchievementStorageData.KilledEnemiesCount);
}

ReceivedParts& KillAnyEnemyAchievementData::Received(AchievementRecords records) const {
    return records.Achievements.KillAnyEnemyAchievementStorageData.Parts;
}

void MetaUpgradeAchievementData::OnLoaded() {
    // Without a storage service the count stays at 0, and the first change is compared with that.
    if (StorageService::Exists()) _upgradeNum = StorageService::Instance().StatUpgradeLevels().UpgradesCount();
}

int MetaUpgradeAchievementData::Progress(AchievementRecords records) const {
    return records.Levels.UpgradesCount();
}

void MetaUpgradeAchievementData::OnUpgradeNumChanged(int newValue) {
    // The exchange stores the new count and hands back the old one, so target is the threshold
    // that was next before this change.
    const int target = GetLastCompletedPartKey(std::exchange(_upgradeNum, newValue));
    // With thresholds 5 and 10, going from 4 to 5 moves the next target from 5 to 10 and announces
    // part 5; from 5 to 6 it stays 10 and nothing is raised. Past the last threshold the target is
    // 11, which Parts does not contain. One call raises at most one notice.
    if (target == GetLastCompletedPartKey(newValue) || !Parts.Contains(target)) return;
    OnCompleteAchievementPartEvent.Raise(
        std::make_shared<MetaUpgradeAchievementNotification>(Parts.At(target).Description()));
}

ReceivedParts& MetaUpgradeAchievementData::Received(AchievementRecords records) const {
    return records.Achievements.MetaUpgradeAchievementStorageData.Parts;
}

void KillEnemyAchievementData::Describe(Fields& fields) {
    // The base call reads the parts; leaving it out would lose the thresholds.
    ThresholdAchievementData::Describe(fields);
    fields("targetEnemy", _targetEnemy).Required();
    fields("enemyIcon", _enemyIcon);
}

const std::string& KillEnemyAchievementData::EnemyId() const {
    return _targetEnemy->CharacterId();
}

void KillEnemyAchievementData::AddProgress(AchievementRecords records) {
    CountOne(Record(records).KilledEnemiesCount);
}

// Keyed by the enemy's character id, so achievements with the same target share one counter and
// one set of claim marks.
KillEnemyAchievementStorageData& KillEnemyAchievementData::Record(AchievementRecords records) const {
    return records.Achievements.KillEnemyAchievementsStorageData[EnemyId()];
}

void HeroAchievementData::Describe(Fields& fields) {
    ThresholdAchievementData::Describe(fields);
    fields("targetHero", _targetHero).Required();
}

const std::string& HeroAchievementData::HeroId() const {
    return _targetHero->CharacterId();
}

void CompleteStageAchievementData::AddProgress(AchievementRecords records) {
    // StageIndex serves as the counter here: it goes up by one at each call, whichever stage was
    // completed.
    CountOne(Record(records).StageIndex);
}

CompleteStageAchievementsStorageData& CompleteStageAchievementData::Record(AchievementRecords records) const {
    return records.Achievements.CompleteStageAchievementsStorageData[HeroId()];
}

// Kept per hero, so one hero's level does not move another's achievement.
HeroLevelAchievementStorageData& HeroLevelAchievementData::Record(AchievementRecords records) const {
    return records.Achievements.HeroLevelAchievementsStorageData[HeroId()];
}

void SingleGoalAchievementData::Describe(Fields& fields) {
    fields("reward", _reward).Required();
}

void SingleGoalAchievementData::ReceiveAllAvailableRewards(AchievementRecords records) {
    // Once the mark is set HasReward is false, so a second call pays nothing.
    if (!HasReward(records)) return;
    GamePlayerRewardExtensions::Get(*_reward);
    SetRewardReceived(records);
}

void SingleGoalAchievementData::SetRewardReceived(AchievementRecords records) {
    // IsRewardReceived returns a reference into the record, so this assignment sets the mark
    // itself.
    IsRewardReceived(records) = true;
    if (records.Save) records.Save->SaveAll();
}

void AbilityLevelAchievementData::Describe(Fields& fields) {
    SingleGoalAchievementData::Describe(fields);
    fields("ability", _ability).Required();
    fields("descriptionLocalizationKey", _descriptionLocalizationKey);
}

const std::string& AbilityLevelAchievementData::AbilityId() const {
    return _ability->AbilityId();
}

// Also the goal, so it follows the ability's own description rather than a number stored here.
int AbilityLevelAchievementData::MaxLevel() const {
    return _ability->ItemDescription().MaxLevel;
}

AbilityLevelAchievementStorageData& AbilityLevelAchievementData::Record(AchievementRecords records) const {
    return records.Achievements.AbilityLevelAchievementsStorageData[AbilityId()];
}

void KillAllEnemiesAchievementData::Describe(Fields& fields) {
    SingleGoalAchievementData::Describe(fields);
    fields("targetEnemies", _targetEnemies).NotEmpty();
    fields("description", _description);
}

void KillAllEnemiesAchievementData::AddProgress(AchievementRecords records, const std::string& enemyId) {
    KillAllEnemiesAchievementStorageData& record = Record(records);
    // An enemy the record does not list is ignored, and so is one already marked, so a second kill
    // of the same kind adds nothing.
    if (const bool* killed = record.KilledEnemyDictionary.Find(enemyId); killed && !*killed)
        record.AddProgress(enemyId);
}

KillAllEnemiesAchievementStorageData& KillAllEnemiesAchievementData::Record(AchievementRecords records) {
    return records.Achievements.KillAllEnemiesAchievementStorageData;
}

void UpgradeAllAbilitiesAchievementData::Describe(Fields& fields) {
    SingleGoalAchievementData::Describe(fields);
    fields("abilities", _abilities).NotEmpty();
    fields("description", _description);
}

void UpgradeAllAbilitiesAchievementData::AddProgress(AchievementRecords records, const AbilityData& abilityData) {
    // Levels below the last are ignored. The id goes to the record without a lookup here, unlike
    // the kills above.
    if (abilityData.Level() == abilityData.ItemDescription().MaxLevel)
        Record(records).AddProgress(abilityData.AbilityId());
}

UpgradeAllAbilitiesAchievementStorageData& UpgradeAllAbilitiesAchievementData::Record(AchievementRecords records) {
    return records.Achievements.UpgradeAllAbilitiesAchievementStorageData;
}

} // namespace dravelund
