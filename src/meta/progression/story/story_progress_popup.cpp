/*
 * Holds the state and the actions behind the story pop-up. The present hero's progress is read
 * once, on construction, while each action looks the hero up again and so copes with there being
 * none. The first comic part opens as a scene on top of the menu, which stays hidden and silent
 * until a scene unloads. Currency and the whole comic go through the reward service, which only
 * shows them, so the currency is granted here beforehand.
 */
#include "meta/progression/story/story_progress_popup.h"

#include "app/scene_loading/scene_loader.h"
#include "app/storage/i_storage_service.h"
#include "app/storage/providers/heroes_provider.h"
#include "app/storage/records/hero_records.h"
#include "app/storage/user_data/data_saver.h"
#include "engine/ui/canvas.h"
#include "gameplay/actors/hero_data.h"
#include "meta/progression/items/game_items.h"
#include "meta/progression/rewards/reward_service.h"
#include "meta/progression/startup/game_startup_service.h"
#include "meta/progression/story/story_progress_service.h"
#include "presentation/audio/main_menu_audio_controller.h"
#include "scenario/run_scenario.h"
#include "ui/comics/comic_data.h"
#include "ui/menu/main_menu_context.h"

namespace dravelund {

StoryModeProgressViewModel::StoryModeProgressViewModel(IGameStartupService& startup, IStorageService& storage,
                                                       IRewardService& rewards, StoryModeRewardData& rewardData,
                                                       comics::ComicRegistry& comics, MainMenuContext& context)
    : _startup(startup), _rewards(rewards), _rewardData(rewardData), _comics(comics), _context(context) {
    // Without a hero, or in the tutorial, every value keeps its default. A hero without saved data
    // still gets the idle animation, but no progress.
    const AssetRef<RunScenario> scenario = startup.RunScenario();
    const AssetRef<HeroData> hero = startup.Hero();
    if (!hero || (scenario && scenario->GameMode == GameModeEnum::Tutorial)) return;
    if (const HeroStorageData* saved = storage.HeroesProvider().GetHeroData(hero->CharacterId)) {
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
    // Drops the handlers of an earlier call, so that opening the comic twice does not toggle the
    // menu twice.
    _comicOpen.Reset();
    // The handlers are not told which scene was loaded or unloaded. They are therefore tied to
    // _comicOpen and dropped at the first unload, or later scene changes would switch the menu
    // too.
    loader.OnSceneLoadedEvent.Subscribe(&_comicOpen, [this] { SetMenuShown(false); });
    loader.OnSceneUnloadedEvent.Subscribe(&_comicOpen, [this] {
        SetMenuShown(true);
        _comicOpen.Reset();
    });
    loader.LoadSceneAsync(comic->ComicSceneLoadingData(), LoadSceneMode::Additive);
}

void StoryModeProgressViewModel::SetMenuShown(bool shown) const {
    _context.RootCanvas().SetEnabled(shown);
    // The music controller may be absent from the scene, and then only the canvas changes.
    const Ref<MainMenuAudioController> music = Scenes::FindFirst<MainMenuAudioController>();
    if (!music) return;
    if (shown)
        music->ResumeMusic();
    else
        music->PauseMusic();
}

void StoryModeProgressViewModel::GetCurrency() const {
    const AssetRef<HeroData> hero = _startup.Hero();
    if (!hero) return;
    const AssetRef<CurrencyGameItemData> item = _rewardData.Get2StageReward(hero->CharacterId);
    if (!item) return;
    // The item pays the player here; ShowReward only presents the same amount.
    item->GetItem();
    _rewards.ShowReward(CurrencyReward{item->Currency, static_cast<float>(item->Value)});
}

void StoryModeProgressViewModel::ShowSecondComicPart() const {
    DataSaver::ComicData().SetShowComicType(ShowComicType::ShowAllComic);
    const AssetRef<HeroData> hero = _startup.Hero();
    const AssetRef<comics::ComicData> comic = hero ? _comics.GetComicData(*hero) : nullptr;
    if (!comic) throw Error("The hero has no comic");
    _rewards.ShowRewards({ComicReward{comic, ComicPartRewardEnum::AllComic}});
    _startup.SetHero(*hero);
}

} // namespace dravelund
