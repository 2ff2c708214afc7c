#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"
#include <unordered_map>

namespace dravelund {

class CurrencyGameItemData;
class HeroData;

// What finishing his story pays each hero.
class StoryModeRewardData : public Asset {
public:
    void Describe(Fields& fields) override;

    // Null for a hero without one.
    AssetRef<CurrencyGameItemData> Get2StageReward(const std::string& heroId);
    bool IsInitialized() const { return _initialized; }

private:
    SerializedDictionary<AssetRef<HeroData>, AssetRef<CurrencyGameItemData>> _2StageRewardDictionary;
    std::unordered_map<std::string, AssetRef<CurrencyGameItemData>> _byHeroId;
    bool _initialized = false;
};

// The one-time reward of a finished story: its gold or keys and the whole comic, after which that hero descends.
class IStoryProgressService {
public:
    virtual ~IStoryProgressService() = default;
    // At every entry of the menu. A story is paid once.
    virtual void GiveAvailableRewards() = 0;
    // As the menu ends.
    virtual void Dispose() = 0;
};

} // namespace dravelund
