#include "ui/menu/story/story_progress_popup.h"

#include "core/utils/coroutine_runner.h"
#include "core/utils/instantiator.h"
#include "engine/audio/audio_listener.h"
#include "engine/content/fields.h"
#include "engine/ui/canvas.h"
#include "gameplay/actors/hero_data.h"
#include "kit/audio/main_menu_audio_controller.h"
#include "meta/comics/comic_data.h"
#include "meta/items/game_items.h"
#include "meta/rewards/reward_service.h"
#include "meta/startup/game_startup_service.h"
#include "meta/story/story_progress_service.h"
#include "scenario/run_scenario.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/records/hero_records.h"
#include "shell/storage/user_data/data_saver.h"
#include "ui/menu/base_main_menu_view_factory.h"
#include "ui/menu/main_menu_context.h"

#include <utility>

namespace dravelund {

StoryModeProgressViewModel::StoryModeProgressViewModel(IGameStartupService& startup, IStorageService& storage,
                                                       IRewardService& rewards, StoryModeRewardData& rewardData,
                                                       comics::ComicRegistry& comics, MainMenuContext& context)
    : _startup(startup), _rewards(rewards), _rewardData(rewardData), _comics(comics), _context(context) {
    const AssetRef<RunScenario> scenario = startup.RunScenario();
    const AssetRef<HeroData> hero = startup.Hero();
    if (!hero || (scenario && scenario->GameMode() == GameModeEnum::Tutorial)) return;
    if (const HeroStorageData* saved = storage.HeroesProvider().GetHeroData(hero->CharacterId())) {
        CompletedStageNumber = saved->StoryModeData.CompletedStageNumber;
        IsRewardReceived = saved->StoryModeData.IsRewardReceived;
    }
    IdleAnimation = hero->IdleAnimation();
}

void StoryModeProgressViewModel::ShowFirstComicPart() {
    const AssetRef<HeroData> hero = _startup.Hero();
    const AssetRef<comics::ComicData> comic = hero ? _comics.GetComicData(*hero) : nullptr;
    if (!comic) throw Error("The hero has no comic");
    DataSaver::ComicData().SetShowComicType(ShowComicType::ShowFirstPartOnly);
    SceneLoader& loader = SceneLoader::GetInstance();
    _comicOpen.Reset();
    // The menu comes back when the comic closes, so that it is not left dark and deaf for good.
    loader.OnSceneUnloadedEvent.Subscribe(&_comicOpen, [this] {
        SetMenuShown(true);
        _comicOpen.Reset();
    });
    loader.LoadSceneAsync(comic->ComicSceneLoadingData(), LoadSceneMode::Additive);
    SetMenuShown(false);
}

void StoryModeProgressViewModel::SetMenuShown(bool shown) const {
    _context.RootCanvas().SetEnabled(shown);
    if (const Ref<engine::AudioListener> listener = Scenes::FindFirst<engine::AudioListener>())
        listener->SetEnabled(shown);
    const Ref<MainMenuAudioController> music = Scenes::FindFirst<MainMenuAudioController>();
    if (!music) return;
    if (shown)
        music->ResumeMusic();
    else
        music->PauseMusic();
}

void StoryModeProgressViewModel::GetCurrency() const {
    const AssetRef<HeroData> hero = _startup.Hero();
    const AssetRef<CurrencyGameItemData> item = hero ? _rewardData.Get2StageReward(hero->CharacterId()) : nullptr;
    if (!item) throw Error("The hero has no story reward");
    item->GetItem();
    _rewards.ShowReward(CurrencyReward{item->Currency(), static_cast<float>(item->Value())});
}

void StoryModeProgressViewModel::ShowSecondComicPart() const {
    DataSaver::ComicData().SetShowComicType(ShowComicType::ShowAllComic);
    const AssetRef<HeroData> hero = _startup.Hero();
    const AssetRef<comics::ComicData> comic = hero ? _comics.GetComicData(*hero) : nullptr;
    if (!comic) throw Error("The hero has no comic");
    _rewards.ShowRewards({ComicReward{comic, ComicPartRewardEnum::AllComic}});
    _startup.SetHero(*hero);
}

namespace {

class StoryModeProgressViewFactory : public BaseMainMenuViewFactory<StoryModeProgressViewModel> {
public:
    StoryModeProgressViewFactory(IInstantiator& instantiator, MainMenuContext& context,
                                 const StoryModeProgressConfig& config)
        : BaseMainMenuViewFactory(instantiator, context), _config(config) {}

private:
    ViewTemplate<StoryModeProgressViewModel> GetViewPrefab() const override { return _config.PopupTemplate; }

    const StoryModeProgressConfig& _config;
};

} // namespace

void StoryModeProgressConfig::Describe(Fields& fields) {
    fields("popupTemplate", PopupTemplate).Required();
    fields("rewardData", RewardData).Required();
}

StoryProgressPopup::StoryProgressPopup(IGameStartupService& startup, IStorageService& storage, IRewardService& rewards,
                                       StoryModeProgressConfig& config, IInstantiator& instantiator,
                                       MainMenuContext& context, comics::ComicRegistry& comics)
    : _startup(startup),
      _storage(storage),
      _rewards(rewards),
      _config(config),
      _instantiator(instantiator),
      _context(context),
      _comics(comics) {}

StoryProgressPopup::~StoryProgressPopup() {
    Retire();
}

void StoryProgressPopup::Retire() {
    _waitForTurn.Stop();
    _closeHandler.Reset();
    if (_view) {
        // Inactive at once, so that nothing presses on it before it goes at the end of the frame.
        _view->GetObject().SetActive(false);
        _view->GetObject().Destroy();
    }
    _view = nullptr;
}

void StoryProgressPopup::Show() {
    Retire();
    // A pop-up that goes without being closed lets the next overlay in, this one among them.
    if (std::exchange(_holdsLock, false)) _context.DisableNotificationLock();
    // Each showing reads the hero's progress anew.
    _model = std::make_unique<StoryModeProgressViewModel>(_startup, _storage, _rewards, *_config.RewardData, _comics,
                                                          _context);
    StoryModeProgressViewFactory factory(_instantiator, _context, _config);
    _view = factory.Create(*_model);
    _waitForTurn = CoroutineRunner::Instance().StartRoutine([](StoryProgressPopup* popup) -> Routine {
        while (popup->_context.OverlayNotificationLock().Value())
            co_await NextFrame();
        popup->_context.EnableNotificationLock();
        popup->_holdsLock = true;
        popup->_model->Show();
        popup->_model->OnCloseRequestedEvent.Subscribe(&popup->_closeHandler, [popup] { popup->OnClose(); });
    }(this));
}

void StoryProgressPopup::OnClose() {
    // A second press while the pop-up fades must not let go of a lock that the next overlay has taken since.
    if (!std::exchange(_holdsLock, false)) return;
    _model->Hide();
    _context.DisableNotificationLock();
}

} // namespace dravelund
