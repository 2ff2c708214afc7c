#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "meta/daily/daily_rewards_config.h"

namespace dravelund {

class IAnalyticsService;
class IRewardService;
class IStorageService;
struct DailyRewardData;

// The login calendar: one claim in 24 hours. A player who misses a whole day starts again at day 1.
class IDailyRewardService {
public:
    virtual ~IDailyRewardService() = default;

    Event<> RewardClaimedEvent;
    virtual DateTime GetNextRewardUnlockTime() const = 0;
    // -1 when day 1 is next.
    virtual int GetLastClaimedRewardIdx() const = 0;
    bool CanClaimCurrentReward() const { return GetNextRewardUnlockTime() < DateTime::UtcNow(); }
    virtual const std::vector<AssetRef<DailyRewardItemData>>& GetAllRewards() const = 0;
    // An ad doubles it.
    virtual void ClaimReward(bool isAd) = 0;
};

class DailyRewardService final : public IDailyRewardService {
public:
    // Looks for a missed day.
    DailyRewardService(const DailyRewardsConfig& config, IStorageService& storage, IRewardService& rewards,
                       IAnalyticsService& analytics);

    DateTime GetNextRewardUnlockTime() const override;
    int GetLastClaimedRewardIdx() const override;
    const std::vector<AssetRef<DailyRewardItemData>>& GetAllRewards() const override { return _config.Rewards(); }
    void ClaimReward(bool isAd) override;

private:
    DailyRewardData& Saved() const;
    void Show(int gold, int keys);

    const DailyRewardsConfig& _config;
    IStorageService& _storage;
    IRewardService& _rewardService;
    IAnalyticsService& _analytics;
};

} // namespace dravelund
