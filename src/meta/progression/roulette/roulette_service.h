#pragma once

#include "core/utils/observable.h"
#include "meta/progression/roulette/roulette_reward_item.h"

namespace dravelund {

class IStorageService;
class UpgradeDropData;

class RouletteConfiguration : public Asset {
public:
    struct RewardItem {
        void Describe(Fields& fields);

        AssetRef<BaseRouletteRewardItem> Item;
        float Chance = 0;
        float ChanceBeforeFirstReward = 0; // No draw reads it.
    };

    void Describe(Fields& fields) override;

    std::vector<std::vector<RewardItem>> ScriptedRewards; // One list for each of the first spins.
    std::vector<RewardItem> Items;
    int MaxKeysRequirement = 15;
    AssetRef<dravelund::EmptyRouletteReward> EmptyRouletteReward;

private:
    bool ValidateItems() const;
};

// Turns keys into a random reward. Each one that was not empty makes the next spin dearer.
class IRouletteService {
public:
    virtual ~IRouletteService() = default;

    virtual void Initialize() = 0;
    // Spins, and gives what was won. Empty, with nothing changed, when the player cannot pay or there is nothing to
    // win.
    virtual AssetRef<BaseRouletteRewardItem> TrySpendKeys() = 0;

    Observable<int> KeysRequirement;
};

class RouletteService : public IRouletteService, public Owner {
public:
    RouletteService(const RouletteConfiguration& configuration, const UpgradeDropData& drops, IStorageService& storage);

    void Initialize() override { UpdatePrice(); }
    AssetRef<BaseRouletteRewardItem> TrySpendKeys() override;

private:
    void UpdatePrice();
    AssetRef<BaseRouletteRewardItem> ChooseReward() const;

    const RouletteConfiguration& _configuration;
    const UpgradeDropData& _drops;
    IStorageService& _storage;
};

} // namespace dravelund
