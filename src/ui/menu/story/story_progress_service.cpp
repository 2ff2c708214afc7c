#include "ui/menu/story/story_progress_service.h"

#include "core/utils/coroutine_runner.h"
#include "core/utils/factory.h"
#include "gameplay/actors/hero_data.h"
#include "meta/comics/comic_data.h"
#include "meta/items/game_items.h"
#include "meta/rewards/reward_service.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/records/hero_records.h"
#include "shell/storage/user_data/data_saver.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/main_menu_context.h"
#include "ui/menu/story/story_progress_popup.h"
#include "ui/screens/view_factory.h"

#include <utility>

namespace dravelund {
namespace {

bool IsTutorial(const IGameStartupService& startup) {
    const AssetRef<RunScenario> scenario = startup.RunScenario();
    return scenario && scenario->GameMode() == GameModeEnum::Tutorial;
}

IMenuViewLifetime* LifetimeOf(const Ref<BaseView<StoryModeProgressViewModel>>& view) {
    return view ? dynamic_cast<IMenuViewLifetime*>(view.Get()) : nullptr;
}

} // namespace

StoryProgressService::StoryProgressService(IGameStartupService& startup, IStorageService& storage,
                                           IRewardService& rewards, StoryModeRewardData& rewardData,
                                           comics::ComicRegistry& comics,
                                           IFactory<StoryModeProgressViewModel>& viewModels,
                                           IViewFactory<StoryModeProgressViewModel>& views, MainMenuContext& context)
    : _startup(startup),
      _storage(storage),
      _rewards(rewards),
      _rewardData(rewardData),
      _comics(comics),
      _viewModels(viewModels),
      _views(views),
      _context(context) {}

StoryProgressService::~StoryProgressService() {
    Retire();
}

void StoryProgressService::GiveAvailableRewards() {
    if (IsTutorial(_startup)) return;
    const AssetRef<HeroData> hero = _startup.Hero();
    if (!hero) return;
    // A hero without a record has no story to pay for, and is no fault.
    HeroesProvider& heroes = _storage.HeroesProvider();
    if (!heroes.HeroDataExists(hero->CharacterId())) return;
    HeroStorageData* saved = heroes.GetHeroData(hero->CharacterId());
    const AssetRef<RunScenario> story = _startup.TryGetHeroStoryScenario(hero->CharacterId());
    if (!story) return;
    if (saved->StoryModeData.CompletedStageNumber >= story->StagesCount() && !saved->StoryModeData.IsRewardReceived)
        GiveRewards(*hero, *saved);
}

void StoryProgressService::GiveRewards(HeroData& hero, HeroStorageData& saved) {
    const AssetRef<CurrencyGameItemData> item = _rewardData.Get2StageReward(hero.CharacterId());
    if (!item) throw Error("No story reward for the hero {0}", hero.CharacterId());
    const AssetRef<comics::ComicData> comic = _comics.GetComicData(hero);
    if (!comic) throw Error("No comic for the hero {0}", hero.CharacterId());
    item->GetItem();
    std::vector<BaseReward> rewards{CurrencyReward{item->Currency(), static_cast<float>(item->Value())}};
    DataSaver::ComicData().SetShowComicType(ShowComicType::ShowAllComic);
    rewards.emplace_back(ComicReward{comic, ComicPartRewardEnum::AllComic});
    // With the story done, this makes the hero's next run a descent.
    _startup.SetHero(hero);
    _rewards.ShowRewards(rewards);
    saved.StoryModeData.IsRewardReceived = true;
    _storage.SaveAll();
}

void StoryProgressService::Dispose() {
    // The wait runs on the process-wide host, and must not outlive the menu whose lock it waits for.
    _waitForTurn.Stop();
    if (IMenuViewLifetime* lifetime = LifetimeOf(_view)) lifetime->Dispose();
    _closeHandler.Reset();
}

void StoryProgressService::Retire() {
    _waitForTurn.Stop();
    _closeHandler.Reset();
    if (_view) {
        // Inactive at once, so that nothing presses on it before it goes at the end of the frame.
        _view->GetObject().SetActive(false);
        _view->GetObject().Destroy();
    }
    _view = nullptr;
}

void StoryProgressService::Show() {
    Retire();
    // A pop-up that goes without being closed lets the next overlay in, this one among them.
    if (std::exchange(_holdsLock, false)) _context.DisableNotificationLock();
    // Each showing reads the hero's progress anew.
    _model = &_viewModels.Create();
    _view = _views.Create(*_model);
    if (IMenuViewLifetime* lifetime = LifetimeOf(_view)) lifetime->Initialize();
    _waitForTurn = CoroutineRunner::Instance().StartRoutine([](StoryProgressService* service) -> Routine {
        while (service->_context.OverlayNotificationLock().Value())
            co_await NextFrame();
        service->_context.EnableNotificationLock();
        service->_holdsLock = true;
        service->_model->Show();
        service->_model->OnCloseRequestedEvent.Subscribe(&service->_closeHandler, [service] { service->OnClose(); });
    }(this));
}

void StoryProgressService::OnClose() {
    // A second press while the pop-up fades must not let go of a lock that the next overlay has taken since.
    if (!std::exchange(_holdsLock, false)) return;
    _model->Hide();
    _context.DisableNotificationLock();
}

} // namespace dravelund
