/*
 * Pays a hero's finished story once, and runs the pop-up that shows story progress. The two paths
 * are separate: the payment checks the saved progress and hands its rewards to the reward service,
 * while the pop-up is built at its first showing and kept for later ones. The pop-up shares the
 * menu's overlay lock with the other overlays, so it waits until the lock is free and remembers
 * that it holds it. Every reward is looked up by the hero's character id.
 */
#include "meta/progression/story/story_progress_service.h"

#include "app/storage/i_storage_service.h"
#include "app/storage/providers/heroes_provider.h"
#include "app/storage/records/hero_records.h"
#include "app/storage/user_data/data_saver.h"
#include "core/utils/instantiator.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "gameplay/actors/hero_data.h"
#include "meta/progression/items/game_items.h"
#include "meta/progression/rewards/reward_service.h"
#include "meta/progression/startup/game_startup_service.h"
#include "meta/progression/story/story_progress_popup.h"
#include "scenario/run_scenario.h"
#include "ui/comics/comic_data.h"
#include "ui/menu/base_main_menu_view_factory.h"

#include <utility>

namespace dravelund {
namespace {

// A startup without a scenario does not count as the tutorial.
bool IsTutorial(const IGameStartupService& startup) {
    const AssetRef<RunScenario> scenario = startup.RunScenario();
    return scenario && scenario->GameMode == GameModeEnum::Tutorial;
}

class StoryModeProgressViewFactory : public BaseMainMenuViewFactory<StoryModeProgressViewModel> {
public:
    StoryModeProgressViewFactory(IInstantiator& instantiator, MainMenuContext& context,
                                 const StoryModeProgressConfig& config)
        : BaseMainMenuViewFactory(instantiator, context), _config(config) {}

private:
    ViewTemplate<StoryModeProgressViewModel> GetViewPrefab() const override { return _config.PopupTemplate; }

    // Only a reference is kept, so the configuration must outlive the factory.
    const StoryModeProgressConfig& _config;
};

} // namespace

void StoryModeRewardData::Describe(Fields& fields) {
    fields("2StageRewardDictionary", _2StageRewardDictionary);
}

// The first call builds an index from character id to reward, and later calls only search it.
// Entries whose hero is missing are skipped, and if two heroes share an id the later entry wins.
// Changes to the dictionary after the first call have no effect.
AssetRef<CurrencyGameItemData> StoryModeRewardData::Get2StageReward(const std::string& heroId) {
    if (!_initialized) {
        for (const auto& [hero, reward] : _2StageRewardDictionary)
            if (hero) _byHeroId[hero->CharacterId] = reward;
        _initialized = true;
    }
    const auto found = _byHeroId.find(heroId);
    return found == _byHeroId.end() ? nullptr : found->second;
}

void StoryModeProgressConfig::Describe(Fields& fields) {
    fields("popupTemplate", PopupTemplate).Required();
    fields("rewardData", RewardData).Required();
}

StoryProgressService::StoryProgressService(IGameStartupService& startup, IStorageService& storage,
                                           IRewardService& rewards, StoryModeProgressConfig& config,
                                           IInstantiator& instantiator, MainMenuContext& context,
                                           comics::ComicRegistry& comics)
    : _startup(startup),
      _storage(storage),
      _rewards(rewards),
      _config(config),
      _instantiator(instantiator),
      _context(context),
      _comics(comics) {}

StoryProgressService::~StoryProgressService() {
    Dispose();
}

void StoryProgressService::GiveAvailableRewards() {
    if (IsTutorial(_startup)) return;
    const AssetRef<HeroData> hero = _startup.Hero();
    if (!hero) return;
    HeroStorageData* saved = _storage.HeroesProvider().GetHeroData(hero->CharacterId);
    if (!saved) return;
    const AssetRef<RunScenario> story = _startup.TryGetHeroStoryScenario(hero->CharacterId);
    if (!story) return;
    // Reaching the stage count is enough: in a story of 3 stages, 3 completed stages pay and 2 do
    // not. The received flag keeps later menu entries from paying again.
    if (saved->StoryModeData.CompletedStageNumber >= story->StagesCount && !saved->StoryModeData.IsRewardReceived)
        GiveRewards(*hero, *saved);
}

// Both lookups come before the grant, so a hero without a reward or a comic throws with nothing
// paid and nothing marked. The saved record is changed in place, and SaveAll comes last so that it
// stores the received flag along with the payment.
void StoryProgressService::GiveRewards(HeroData& hero, HeroStorageData& saved) {
    const AssetRef<CurrencyGameItemData> item = _config.RewardData->Get2StageReward(hero.CharacterId);
    if (!item) throw Error("No story reward for the hero {0}", hero.CharacterId);
    const AssetRef<comics::ComicData> comic = _comics.GetComicData(hero);
    if (!comic) throw Error("No comic for the hero {0}", hero.CharacterId);
    item->GetItem();
    std::vector<BaseReward> rewards{CurrencyReward{item->Currency, static_cast<float>(item->Value)}};
    DataSaver::ComicData().SetShowComicType(ShowComicType::ShowAllComic);
    rewards.emplace_back(ComicReward{comic, ComicPartRewardEnum::AllComic});
    // With the story done, this makes the hero's next run a descent.
    _startup.SetHero(hero);
    _rewards.ShowRewards(rewards);
    saved.StoryModeData.IsRewardReceived = true;
    _storage.SaveAll();
}

void StoryProgressService::Show() {
    // Model and view are made together once; the factory is needed only for this call.
    if (!_popupModel) {
        _popupModel = std::make_unique<StoryModeProgressViewModel>(_startup, _storage, _rewards, *_config.RewardData,
                                                                   _comics, _context);
        StoryModeProgressViewFactory factory(_instantiator, _context, _config);
        _popupView = factory.Create(*_popupModel);
    }
    // The wait belongs to the pop-up, and ends with the menu.
    _waitForTurn.Stop();
    // The service is passed as a parameter and not captured. The lambda object is gone after this
    // statement, while a coroutine's parameters live on in its frame across each wait.
    _waitForTurn = _popupView->StartRoutine([](StoryProgressService* service) -> Routine {
        // No wait lies between seeing the lock free and taking it, so no other routine can slip in
        // between.
        while (service->_context.OverlayNotificationLock().Value())
            co_await NextFrame();
        service->_context.EnableNotificationLock();
        service->_holdsLock = true;
        service->_popupModel->Show();
        // The handler of an earlier showing is removed first, so that one press closes the pop-up
        // once.
        service->_popupModel->OnCloseRequestedEvent.Unsubscribe(service->_popupView.Get());
        service->_popupModel->OnCloseRequestedEvent.Subscribe(service->_popupView.Get(),
                                                              [service] { service->OnClose(); });
    }(this));
}

void StoryProgressService::OnClose() {
    // A second press while the pop-up fades must not let go of a lock that the next overlay has taken since.
    if (!std::exchange(_holdsLock, false)) return;
    _popupModel->Hide();
    _context.DisableNotificationLock();
}

// Also runs from the destructor, so it must bear a second call. The close handler points to this
// service and has to go before the service does.
void StoryProgressService::Dispose() {
    _waitForTurn.Stop();
    if (_popupModel && _popupView) _popupModel->OnCloseRequestedEvent.Unsubscribe(_popupView.Get());
    _popupView = {};
}

} // namespace dravelund
