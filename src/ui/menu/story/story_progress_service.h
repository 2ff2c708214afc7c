#pragma once

#include "engine/base/owner.h"
#include "engine/routines/routine.h"
#include "meta/story/story_progress_service.h"
#include "ui/screens/view.h"

namespace dravelund {

namespace comics {
class ComicRegistry;
}
template <class T>
class IFactory;
template <class T>
class IViewFactory;
class IGameStartupService;
class IRewardService;
class IStorageService;
class MainMenuContext;
class StoryModeProgressViewModel;
struct HeroStorageData;

// Pays a finished story at the menu's entry, and carries the pop-up of the present hero's stages, over the menu once
// no other overlay holds it. Nothing in the menu opens the pop-up.
class StoryProgressService : public IStoryProgressService {
public:
    StoryProgressService(IGameStartupService& startup, IStorageService& storage, IRewardService& rewards,
                         StoryModeRewardData& rewardData, comics::ComicRegistry& comics,
                         IFactory<StoryModeProgressViewModel>& viewModels,
                         IViewFactory<StoryModeProgressViewModel>& views, MainMenuContext& context);
    StoryProgressService(const StoryProgressService&) = delete;
    ~StoryProgressService() override;

    void GiveAvailableRewards() override;
    // The pop-up's view leaves its view model, and the close handler the view model; a showing still waiting ends.
    void Dispose() override;

    // A new view model and view each time; the last view goes.
    void Show();
    // Made with each showing.
    StoryModeProgressViewModel* Model() const { return _model; }

private:
    void GiveRewards(HeroData& hero, HeroStorageData& saved);
    void Retire();
    void OnClose();

    IGameStartupService& _startup;
    IStorageService& _storage;
    IRewardService& _rewards;
    StoryModeRewardData& _rewardData;
    comics::ComicRegistry& _comics;
    IFactory<StoryModeProgressViewModel>& _viewModels;
    IViewFactory<StoryModeProgressViewModel>& _views;
    MainMenuContext& _context;
    StoryModeProgressViewModel* _model = nullptr; // The menu's scope owns it.
    Ref<BaseView<StoryModeProgressViewModel>> _view;
    RoutineHandle _waitForTurn;
    Owner _closeHandler;
    bool _holdsLock = false;
};

} // namespace dravelund
