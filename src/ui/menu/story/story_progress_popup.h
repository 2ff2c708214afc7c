#pragma once

#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "engine/content/asset.h"
#include "engine/routines/routine.h"
#include "ui/screens/view.h"
#include "ui/screens/view_factory.h"

#include <memory>

namespace dravelund {

namespace comics {
class ComicRegistry;
}
class HeroData;
class IGameStartupService;
class IInstantiator;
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

// The pop-up of the present hero's stages, over the menu once no other overlay holds it. Nothing in the menu opens it.
class StoryProgressPopup {
public:
    StoryProgressPopup(IGameStartupService& startup, IStorageService& storage, IRewardService& rewards,
                       StoryModeProgressConfig& config, IInstantiator& instantiator, MainMenuContext& context,
                       comics::ComicRegistry& comics);
    StoryProgressPopup(const StoryProgressPopup&) = delete;
    ~StoryProgressPopup();

    // A new view model and view each time; the last ones go.
    void Show();
    // Made with each showing.
    StoryModeProgressViewModel* Model() const { return _model.get(); }

private:
    void Retire();
    void OnClose();

    IGameStartupService& _startup;
    IStorageService& _storage;
    IRewardService& _rewards;
    StoryModeProgressConfig& _config;
    IInstantiator& _instantiator;
    MainMenuContext& _context;
    comics::ComicRegistry& _comics;
    std::unique_ptr<StoryModeProgressViewModel> _model;
    Ref<Component> _view;
    RoutineHandle _waitForTurn;
    Owner _closeHandler;
    bool _holdsLock = false;
};

} // namespace dravelund
