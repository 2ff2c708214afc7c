#pragma once

#include "core/utils/observable.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "meta/daily/daily_rewards_config.h"

namespace dravelund {

class IRewardService;
class IStorageService;
struct DailyRewardData;

enum class DailyAdRewardStatusEnum { Available, Claimed, Locked };

// The shop's strip of rewards, claimed one after the other. It starts again a day after its first was taken.
class IDailyShopRewardService {
public:
    virtual ~IDailyShopRewardService() = default;

    Event<> RewardClaimedEvent;
    Observable<bool> IsAvailable;
    virtual bool DidClaimFirstFreeReward() const = 0;
    virtual DateTime ResetTime() const = 0;
    // The only operation that looks at the time.
    virtual void CheckAvailability() = 0;
    virtual DailyAdRewardStatusEnum GetStatus(int idx) const = 0;
    virtual void ClaimAdReward(int idx) = 0;
    virtual BaseDailyShopAdReward& GetAdReward(int idx) const = 0;
    // Neither of these grants or saves anything.
    virtual void OnClaimAll() = 0;
    virtual void Reset() = 0;
};

class DailyShopRewardService : public IDailyShopRewardService {
public:
    DailyShopRewardService(const DailyRewardsConfig& config, IStorageService& storage, IRewardService& rewards)
        : _config(config), _storage(storage), _rewardService(rewards) {}

    bool DidClaimFirstFreeReward() const override;
    DateTime ResetTime() const override;
    void CheckAvailability() override;
    DailyAdRewardStatusEnum GetStatus(int idx) const override;
    void ClaimAdReward(int idx) override;
    BaseDailyShopAdReward& GetAdReward(int idx) const override { return *_config.DailyShopRewards().at(idx); }
    void OnClaimAll() override;
    void Reset() override;

private:
    DailyRewardData& Saved() const;
    int LastIdx() const { return static_cast<int>(_config.DailyShopRewards().size()) - 1; }

    const DailyRewardsConfig& _config;
    IStorageService& _storage;
    IRewardService& _rewardService;
};

} // namespace dravelund
