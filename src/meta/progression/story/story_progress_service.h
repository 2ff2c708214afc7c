#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "ui/screens/view_factory.h"

#include <memory>
#include <unordered_map>

namespace dravelund {

namespace comics {
class ComicRegistry;
}
class CurrencyGameItemData;
class HeroData;
class IGameStartupService;
class IRewardService;
class IStorageService;
class MainMenuContext;
class StoryModeProgressViewModel;
struct HeroStorageData;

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

class StoryModeProgressConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    ViewTemplate<StoryModeProgressViewModel> PopupTemplate;
    AssetRef<StoryModeRewardData> RewardData;
};

// The one-time reward of a finished story: its gold or keys and the whole comic, after which that hero descends.
class IStoryProgressService {
public:
    virtual ~IStoryProgressService() = default;
    // At every entry of the menu. A story is paid once.
    virtual void GiveAvailableRewards() = 0;
};

class StoryProgressService : public IStoryProgressService {
public:
    StoryProgressService(IGameStartupService& startup, IStorageService& storage, IRewardService& rewards,
                         StoryModeProgressConfig& config, IInstantiator& instantiator, MainMenuContext& context,
                         comics::ComicRegistry& comics);
    ~StoryProgressService() override;

    void GiveAvailableRewards() override;
    // The pop-up of the hero's stages. Nothing in the menu opens it.
    void Show();
    // Made with the pop-up.
    StoryModeProgressViewModel* Popup() const { return _popupModel.get(); }
    void Dispose();

private:
    void GiveRewards(HeroData& hero, HeroStorageData& saved);
    void OnClose();

    IGameStartupService& _startup;
    IStorageService& _storage;
    IRewardService& _rewards;
    StoryModeProgressConfig& _config;
    IInstantiator& _instantiator;
    MainMenuContext& _context;
    comics::ComicRegistry& _comics;
    std::unique_ptr<StoryModeProgressViewModel> _popupModel;
    Ref<Component> _popupView;
    RoutineHandle _waitForTurn;
    bool _holdsLock = false;
};

} // namespace dravelund
