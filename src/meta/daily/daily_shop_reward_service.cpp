/*
 * Lets the player claim a strip of rewards in order, keeping the position and the reset time in
 * the saved data. CheckAvailability turns an expired reset time into a fresh strip and publishes
 * whether a step is left, so GetStatus is as current as the last such check.
 */
#include "meta/daily/daily_shop_reward_service.h"

#include "engine/base/log.h"
#include "meta/rewards/reward_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"

namespace dravelund {

bool DailyShopRewardService::DidClaimFirstFreeReward() const {
    return Saved().DidClaimFreeShopReward;
}

DateTime DailyShopRewardService::ResetTime() const {
    return Saved().NextAdRewardTime;
}

void DailyShopRewardService::CheckAvailability() {
    if (ResetTime() < DateTime::UtcNow()) Saved().LastClaimedAdRewardIdx = -1;
    IsAvailable.SetValue(Saved().LastClaimedAdRewardIdx < LastIdx());
}

DailyAdRewardStatusEnum DailyShopRewardService::GetStatus(int idx) const {
    using enum DailyAdRewardStatusEnum;
    const int last = Saved().LastClaimedAdRewardIdx;
    // With 1 as the last claimed index, steps 0 and 1 are claimed, 2 is available and 3 is locked;
    // with -1, step 0 is available.
    return idx <= last ? Claimed : idx - 1 == last ? Available : Locked;
}

void DailyShopRewardService::ClaimAdReward(int idx) {
    if (GetStatus(idx) != DailyAdRewardStatusEnum::Available) return Log::Error("Reward {0} unavailable.", idx);
    BaseDailyShopAdReward& entry = GetAdReward(idx);
    entry.GetItem();
    if (const auto reward = entry.AsReward()) _rewardService.ShowReward(*reward);

    Saved().DidClaimFreeShopReward = true;
    // The first step alone starts the day, so later claims do not postpone the reset.
    if (idx == 0) Saved().NextAdRewardTime = DateTime::UtcNow() + TimeSpan::FromDays(1);
    Saved().LastClaimedAdRewardIdx = idx;
    // A claim a day after the first starts the strip again, and the views that hear of the claim must see that.
    CheckAvailability();
    _storage.SaveAll();
    RewardClaimedEvent.Raise();
}

void DailyShopRewardService::OnClaimAll() {
    Saved().NextAdRewardTime = DateTime::UtcNow() + TimeSpan::FromDays(1);
    Saved().LastClaimedAdRewardIdx = LastIdx();
    CheckAvailability();
}

void DailyShopRewardService::Reset() {
    // The check that follows takes the default time as past and sets the position back to -1.
    Saved().NextAdRewardTime = {};
    CheckAvailability();
}

DailyRewardData& DailyShopRewardService::Saved() const {
    return _storage.User().Data().DailyRewardData;
}

} // namespace dravelund
