/*
 * Defines the content of the login calendar and of the shop's strip. The strip's entries share one
 * interface in which GetItem grants and AsReward merely describes, so claiming an entry and
 * showing it takes both calls.
 */
#pragma once

#include "meta/items/game_items.h"
#include "meta/rewards/reward_records.h"

namespace dravelund {

// One step of the shop's daily strip.
class BaseDailyShopAdReward : public Asset {
public:
    virtual void GetItem() = 0;
    // What to show for it, if anything.
    virtual std::optional<BaseReward> AsReward() const = 0;
};

// Gold that grows with the soul level.
class DailyShopAdGoldReward : public BaseDailyShopAdReward {
public:
    static constexpr CurrencyEnum Currency = CurrencyEnum::Gold;

    void Describe(Fields& fields) override;
    void GetItem() override;
    std::optional<BaseReward> AsReward() const override;
    int GetAmount() const;

private:
    // With these defaults one upgrade still gives 500, two give 1000, and from 20 upgrades on the
    // amount stays at 10000.
    int _minReward = 500;
    int _maxReward = 10000;
    int _perUpgradeLevelAdditionalReward = 500;
};

class DailyShopAdItemReward : public BaseDailyShopAdReward {
public:
    void Describe(Fields& fields) override;
    void GetItem() override { _item->GetItem(); }
    std::optional<BaseReward> AsReward() const override;

    const AssetRef<GameItemData>& Item() const { return _item; }

private:
    AssetRef<GameItemData> _item;
};

class DailyRewardsConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    // The login calendar, from day 1.
    const std::vector<AssetRef<DailyRewardItemData>>& Rewards() const { return _rewards; }
    const std::vector<AssetRef<BaseDailyShopAdReward>>& DailyShopRewards() const { return _dailyShopRewards; }

private:
    std::vector<AssetRef<DailyRewardItemData>> _rewards;
    // A step's place here is the index that the shop service saves as last claimed, so reordering
    // the steps changes what a saved position refers to.
    std::vector<AssetRef<BaseDailyShopAdReward>> _dailyShopRewards;
};

} // namespace dravelund
