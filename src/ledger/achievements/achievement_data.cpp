#include "ledger/achievements/achievement_data.h"

#include "engine/content/fields.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/character_data.h"
#include "shell/storage/clamped_sum.h"
#include "shell/storage/providers/achievements_provider.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/gameplay_reward_item.h"

namespace dravelund {
namespace {

AchievementsData& Saved() {
    return StorageService::Instance().Achievements().Data();
}

void CountOne(int& counter) {
    counter = ClampedSum(counter, 1);
}

} // namespace

void AchievementPartData::Describe(Fields& fields) {
    fields("reward", Reward).Required();
    fields("description", Description);
}

void ThresholdAchievementData::Describe(Fields& fields) {
    fields("parts", Parts).NotEmpty();
}

bool ThresholdAchievementData::IsComplete() const {
    for (const auto& [key, part] : Parts)
        if (Progress() < key || !IsReceived(key)) return false;
    return true;
}

BaseAchievementData::Rewards ThresholdAchievementData::GetAllAvailableRewards() const {
    Rewards rewards;
    for (const int key : ClaimableKeys())
        rewards.push_back(Parts.At(key).Reward);
    return rewards;
}

void ThresholdAchievementData::ReceiveAllAvailableRewards() {
    for (const int key : ClaimableKeys()) {
        Parts.At(key).Reward->Get();
        SetRewardReceived(key);
    }
}

int ThresholdAchievementData::GetActiveAchievementPartKey() const {
    for (const auto& [key, part] : Parts)
        if (Progress() < key || !IsReceived(key)) return key;
    return Progress();
}

void ThresholdAchievementData::SetRewardReceived(int achievementPartKey) {
    Received()[achievementPartKey] = true;
}

int ThresholdAchievementData::NextTarget(int progress) const {
    for (const auto& [key, part] : Parts)
        if (progress < key) return key;
    return LastKey() + 1;
}

bool ThresholdAchievementData::IsReceived(int key) const {
    const bool* received = Received().Find(key);
    return received && *received;
}

int ThresholdAchievementData::LastKey() const {
    return Parts.empty() ? 0 : std::prev(Parts.end())->first;
}

std::vector<int> ThresholdAchievementData::ClaimableKeys() const {
    std::vector<int> keys;
    for (const int first = GetActiveAchievementPartKey(); const auto& [key, part] : Parts)
        if (key >= first && key <= Progress() && !IsReceived(key)) keys.push_back(key);
    return keys;
}

int KillAnyEnemyAchievementData::Progress() const {
    return Saved().KillAnyEnemyAchievementStorageData.KilledEnemiesCount;
}

void KillAnyEnemyAchievementData::AddProgress() {
    CountOne(Saved().KillAnyEnemyAchievementStorageData.KilledEnemiesCount);
}

ReceivedParts& KillAnyEnemyAchievementData::Received() const {
    return Saved().KillAnyEnemyAchievementStorageData.Parts;
}

void MetaUpgradeAchievementData::OnLoaded() {
    if (StorageService::Exists()) _upgradeNum = Progress();
}

int MetaUpgradeAchievementData::Progress() const {
    return StorageService::Instance().StatUpgradeLevels().UpgradesCount();
}

ReceivedParts& MetaUpgradeAchievementData::Received() const {
    return Saved().MetaUpgradeAchievementStorageData.Parts;
}

void KillEnemyAchievementData::Describe(Fields& fields) {
    ThresholdAchievementData::Describe(fields);
    fields("targetEnemy", _targetEnemy).Required();
    fields("enemyIcon", EnemyIcon);
}

const std::string& KillEnemyAchievementData::EnemyId() const {
    return _targetEnemy->CharacterId;
}

void KillEnemyAchievementData::AddProgress() {
    CountOne(Record().KilledEnemiesCount);
}

KillEnemyAchievementStorageData& KillEnemyAchievementData::Record() const {
    return Saved().KillEnemyAchievementsStorageData[EnemyId()];
}

void HeroAchievementData::Describe(Fields& fields) {
    ThresholdAchievementData::Describe(fields);
    fields("targetHero", _targetHero).Required();
}

const std::string& HeroAchievementData::HeroId() const {
    return _targetHero->CharacterId;
}

void CompleteStageAchievementData::AddProgress() {
    CountOne(Record().StageIndex);
}

CompleteStageAchievementsStorageData& CompleteStageAchievementData::Record() const {
    return Saved().CompleteStageAchievementsStorageData[HeroId()];
}

HeroLevelAchievementStorageData& HeroLevelAchievementData::Record() const {
    return Saved().HeroLevelAchievementsStorageData[HeroId()];
}

void SingleGoalAchievementData::Describe(Fields& fields) {
    fields("reward", Reward).Required();
    fields("description", Description);
}

void SingleGoalAchievementData::ReceiveAllAvailableRewards() {
    if (!HasReward()) return;
    Reward->Get();
    SetRewardReceived();
}

void SingleGoalAchievementData::SetRewardReceived() {
    IsRewardReceived() = true;
}

void AbilityLevelAchievementData::Describe(Fields& fields) {
    SingleGoalAchievementData::Describe(fields);
    fields("ability", _ability).Required();
}

const std::string& AbilityLevelAchievementData::AbilityId() const {
    return _ability->AbilityId;
}

int AbilityLevelAchievementData::MaxLevel() const {
    return _ability->ItemDescription().MaxLevel;
}

AbilityLevelAchievementStorageData& AbilityLevelAchievementData::Record() const {
    return Saved().AbilityLevelAchievementsStorageData[AbilityId()];
}

void KillAllEnemiesAchievementData::Describe(Fields& fields) {
    SingleGoalAchievementData::Describe(fields);
    fields("targetEnemies", TargetEnemies).NotEmpty();
}

void KillAllEnemiesAchievementData::AddProgress(const std::string& enemyId) {
    if (const bool* killed = Record().KilledEnemyDictionary.Find(enemyId); killed && !*killed)
        Record().AddProgress(enemyId);
}

KillAllEnemiesAchievementStorageData& KillAllEnemiesAchievementData::Record() {
    return Saved().KillAllEnemiesAchievementStorageData;
}

void UpgradeAllAbilitiesAchievementData::Describe(Fields& fields) {
    SingleGoalAchievementData::Describe(fields);
    fields("abilities", Abilities).NotEmpty();
}

void UpgradeAllAbilitiesAchievementData::AddProgress(const AbilityData& abilityData) {
    if (abilityData.Level == abilityData.ItemDescription().MaxLevel) Record().AddProgress(abilityData.AbilityId);
}

UpgradeAllAbilitiesAchievementStorageData& UpgradeAllAbilitiesAchievementData::Record() {
    return Saved().UpgradeAllAbilitiesAchievementStorageData;
}

} // namespace dravelund
