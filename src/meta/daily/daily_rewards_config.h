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
    int _minReward = 500;
    int _maxReward = 10000;
    int _perUpgradeLevelAdditionalReward = 500;
};

class DailyShopAdItemReward : public BaseDailyShopAdReward {
public:
    void Describe(Fields& fields) override;
    void GetItem() override { Item->GetItem(); }
    std::optional<BaseReward> AsReward() const override;

    AssetRef<GameItemData> Item;
};

class DailyRewardsConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<AssetRef<DailyRewardItemData>> Rewards; // The login calendar, from day 1.
    std::vector<AssetRef<BaseDailyShopAdReward>> DailyShopRewards;
};

} // namespace dravelund
