/*
 * Runs the login calendar on saved data. The constructor clears progress that has lapsed;
 * ClaimReward checks the unlock time, grants and shows the next day's reward, moves the saved
 * state on and stores it, and then tells analytics and the listeners.
 */
#include "meta/daily/daily_reward_service.h"

#include "commerce/monetisation/analytics/events/meta_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "engine/base/log.h"
#include "meta/rewards/reward_service.h"
#include "shell/storage/clamped_sum.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"

namespace dravelund {

DailyRewardService::DailyRewardService(const DailyRewardsConfig& config, IStorageService& storage,
                                       IRewardService& rewards, IAnalyticsService& analytics)
    : _config(config), _storage(storage), _rewardService(rewards), _analytics(analytics) {
    const DateTime now = DateTime::UtcNow();
    // Progress lasts for one day past the unlock time. If a reward opened on Monday at 12:00, a
    // start on Tuesday at 11:00 keeps it, and a first start at 13:00 clears it.
    if (GetNextRewardUnlockTime() >= now - TimeSpan::FromDays(1)) return;
    Saved().NextRewardUnlockTime = now;
    Saved().LastClaimedRewardIdx = -1;
    Saved().TotalDaysClaimed = 0;
}

DateTime DailyRewardService::GetNextRewardUnlockTime() const {
    return Saved().NextRewardUnlockTime;
}

int DailyRewardService::GetLastClaimedRewardIdx() const {
    return Saved().LastClaimedRewardIdx;
}

void DailyRewardService::ClaimReward(bool isAd) {
    if (!CanClaimCurrentReward()) return Log::Error("Cannot claim daily reward twice");
    const int days = static_cast<int>(_config.Rewards().size());
    // A saved -1 leads to index 0. The remainder brings a saved index that is too large for the
    // list back into it: with 7 days, a saved 8 gives 9 % 7 = 2.
    const int idx = std::max(ClampedSum(GetLastClaimedRewardIdx(), 1), 0) % days;
    DailyRewardItemData& day = *_config.Rewards()[idx];
    if (isAd) {
        day.GetAdReward();
        Show(day.AdGold(), day.AdKeys());
    } else {
        day.GetItem();
        Show(day.Gold(), day.Keys());
    }

    DailyRewardData& saved = Saved();
    saved.NextRewardUnlockTime = DateTime::UtcNow() + TimeSpan::FromDays(1);
    // The last day stores -1, so that the calendar begins again: with 7 days, claiming index 6
    // makes index 0 the next.
    saved.LastClaimedRewardIdx = idx == days - 1 ? -1 : idx;
    saved.TotalDaysClaimed = ClampedSum(saved.TotalDaysClaimed, 1);
    _storage.SaveAll();
    _analytics.SendEvent(DailyRewardAnalyticsEvent(saved.TotalDaysClaimed, isAd));
    RewardClaimedEvent.Raise();
}

DailyRewardData& DailyRewardService::Saved() const {
    return _storage.User().Data().DailyRewardData;
}

void DailyRewardService::Show(int gold, int keys) {
    std::vector<BaseReward> rewards;
    if (gold > 0) rewards.push_back(CurrencyReward{CurrencyEnum::Gold, static_cast<float>(gold)});
    if (keys > 0) rewards.push_back(CurrencyReward{CurrencyEnum::Key, static_cast<float>(keys)});
    _rewardService.ShowRewards(rewards);
}

} // namespace dravelund
