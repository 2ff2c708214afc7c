#pragma once

#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "engine/content/asset.h"
#include "ui/menu/base_main_menu_view_factory.h"
#include "ui/screens/view.h"

namespace dravelund {

namespace comics {
class ComicRegistry;
}
class HeroData;
class IGameStartupService;
class IRewardService;
class IStorageService;
class MainMenuAudioController;
class MainMenuContext;
class SheetAnimationSo;
class StoryModeRewardData;

// How far the present hero has come in his story, and his comic and story reward.
class StoryModeProgressViewModel : public IViewModel {
public:
    StoryModeProgressViewModel(IGameStartupService& startup, IStorageService& storage, IRewardService& rewards,
                               StoryModeRewardData& rewardData, comics::ComicRegistry& comics,
                               MainMenuContext& context);

    void Show() const { OnShowRequestedEvent.Raise(); }
    void Hide() const { OnHideRequestedEvent.Raise(); }
    // Asks for the pop-up to go; whoever showed it hides it and lets the next overlay in.
    void Close() const { OnCloseRequestedEvent.Raise(); }

    // Over the menu, which neither shows nor plays until the comic has gone.
    void ShowFirstComicPart();
    void GetCurrency() const;
    void ShowSecondComicPart() const;

    Event<> OnShowRequestedEvent, OnHideRequestedEvent, OnCloseRequestedEvent;
    // Unset while the tutorial is the next run.
    int CompletedStageNumber = 0;
    bool IsRewardReceived = false;
    AssetRef<SheetAnimationSo> IdleAnimation;

private:
    IGameStartupService& _startup;
    IRewardService& _rewards;
    StoryModeRewardData& _rewardData;
    void SetMenuShown(bool shown) const;

    comics::ComicRegistry& _comics;
    MainMenuContext& _context;
    Owner _comicOpen;
};

class StoryModeProgressConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    ViewTemplate<StoryModeProgressViewModel> PopupTemplate;
    AssetRef<StoryModeRewardData> RewardData;
};

// Makes the pop-up from the template of the story's configuration, under the menu's root canvas.
class StoryModeProgressViewFactory : public BaseMainMenuViewFactory<StoryModeProgressViewModel> {
public:
    StoryModeProgressViewFactory(IInstantiator& instantiator, MainMenuContext& context,
                                 const StoryModeProgressConfig& config)
        : BaseMainMenuViewFactory(instantiator, context), _config(config) {}

private:
    ViewTemplate<StoryModeProgressViewModel> GetViewPrefab() const override { return _config.PopupTemplate; }

    const StoryModeProgressConfig& _config;
};

} // namespace dravelund
