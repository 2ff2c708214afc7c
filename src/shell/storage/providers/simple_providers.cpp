/*
 * Implements the provider methods that do more than pass a field through: saving after a change,
 * counting rewards and rounding a time.
 */
#include "shell/storage/providers/simple_providers.h"

#include "engine/base/math.h"
#include "shell/storage/clamped_sum.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/storage_service.h"

namespace dravelund {

void ChestProvider::Set(bool isUnlocked) {
    _chestStorageData.IsUnlocked = isUnlocked;
    // Follows the assignment, so the new state is in the record when everything is saved.
    StorageService::Instance().SaveAll();
}

void PurchasableUpgradesProvider::Set(bool& upgrade, bool value) {
    upgrade = value;
    _storageService.SaveAll();
}

void RouletteStorageProvider::IncreaseRewardCounter(const std::string& rewardId) {
    // The first win adds the entry. GetRewardsCount uses Find instead, so that asking about a
    // reward adds nothing.
    int& count = _data.Rewards[rewardId];
    count = ClampedSum(count, 1);
}

int RouletteStorageProvider::GetRewardsCount(const std::string& rewardId) const {
    const int* count = _data.Rewards.Find(rewardId);
    return count ? *count : 0;
}

int RouletteStorageProvider::GetTotalRewardsCount() const {
    int total = 0;
    for (const auto& [id, count] : _data.Rewards)
        total = ClampedSum(total, count);
    return total;
}

TimeSpan InfinityGameEventStorageDataProvider::PlayerHighScoreTimeSpan() const {
    // The fraction is dropped: 90.7 seconds give a span of 90.
    return TimeSpan::FromSeconds(FloorToInt(_data.PlayerHighScoreTime));
}

} // namespace dravelund
