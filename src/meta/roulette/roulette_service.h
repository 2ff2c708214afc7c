#pragma once

#include "core/utils/observable.h"
#include "meta/roulette/roulette_reward_item.h"

namespace dravelund {

class IStorageService;
class UpgradeDropData;

class RouletteConfiguration : public Asset {
public:
    class RewardItem {
    public:
        void Describe(Fields& fields);

        AssetRef<BaseRouletteRewardItem> Item() const { return _item; }
        float Chance() const { return _chance; }
        // Authored, and no draw reads it.
        float ChanceBeforeFirstReward() const { return _chanceBeforeFirstReward; }

    private:
        AssetRef<BaseRouletteRewardItem> _item;
        float _chance = 0;
        float _chanceBeforeFirstReward = 0;
    };

    // What one of the first spins draws from.
    class ScriptedRewardItem {
    public:
        void Describe(Fields& fields);

        const std::vector<RewardItem>& Items() const { return _items; }

    private:
        std::vector<RewardItem> _items;
    };

    void Describe(Fields& fields) override;

    const std::vector<ScriptedRewardItem>& ScriptedRewards() const { return _scriptedRewards; }
    const std::vector<RewardItem>& Items() const { return _items; }
    int MaxKeysRequirement() const { return _maxKeysRequirement; }
    const dravelund::EmptyRouletteReward& EmptyRouletteReward() const { return *_emptyRouletteReward; }

private:
    bool ValidateItems() const;

    std::vector<ScriptedRewardItem> _scriptedRewards;
    std::vector<RewardItem> _items;
    int _maxKeysRequirement = 15;
    AssetRef<dravelund::EmptyRouletteReward> _emptyRouletteReward;
};

// Turns keys into a random reward. Each one that was not empty makes the next spin dearer.
class IRouletteService {
public:
    virtual ~IRouletteService() = default;

    Observable<int> KeysRequirement;
    virtual void Initialize() = 0;
    // Spins, and gives what was won. Empty, with nothing changed, when the player cannot pay or there is nothing to
    // win.
    virtual AssetRef<BaseRouletteRewardItem> TrySpendKeys() = 0;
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
