/*
 * Backs the story pop-up with the chosen hero's progress and carries out its actions: opening the
 * comic over the menu, giving the story reward and showing the whole comic. Progress is read once,
 * in the constructor, while each action asks the startup service for the hero afresh. An action
 * throws if there is no hero or nothing is set up for him. Opening the comic hides the menu until
 * a scene unload brings it back.
 */
#include "ui/menu/story/story_progress_popup.h"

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
#include "ui/menu/main_menu_context.h"

namespace dravelund {

StoryModeProgressViewModel::StoryModeProgressViewModel(IGameStartupService& startup, IStorageService& storage,
                                                       IRewardService& rewards, StoryModeRewardData& rewardData,
                                                       comics::ComicRegistry& comics, MainMenuContext& context)
    : _startup(startup), _rewards(rewards), _rewardData(rewardData), _comics(comics), _context(context) {
    // Without a hero, or with the tutorial as the next run, the fields keep their defaults: stage
    // 0, no reward received, no animation. A hero without a saved record also keeps stage 0 but
    // still gets his idle animation.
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
    // Thrown before anything is changed, so the menu stays visible and the saved comic type stays
    // as it was.
    if (!comic) throw Error("The hero has no comic");
    DataSaver::ComicData().SetShowComicType(ShowComicType::ShowFirstPartOnly);
    SceneLoader& loader = SceneLoader::GetInstance();
    // The subscription belongs to _comicOpen and not to the model as a whole, so it can be ended
    // by itself: here before a new one is made, and in the handler once it has served.
    _comicOpen.Reset();
    // The menu comes back when the comic closes, so that it is not left dark and deaf for good.
    loader.OnSceneUnloadedEvent.Subscribe(&_comicOpen, [this] {
        SetMenuShown(true);
        _comicOpen.Reset();
    });
    // An additive load leaves the menu's scene in place beneath the comic, which is why the menu
    // has to be hidden separately.
    loader.LoadSceneAsync(comic->ComicSceneLoadingData(), LoadSceneMode::Additive);
    SetMenuShown(false);
}

// Switches the canvas, the listener and the music together. The listener and the music are looked
// up at each call and may be missing; the canvas is switched in either case.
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

// Checks for a reward before giving anything. The reward shown is built from the same item, so its
// currency and amount match that item.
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

// Both are Required: StoryModeProgressViewFactory hands out PopupTemplate without testing it.
void StoryModeProgressConfig::Describe(Fields& fields) {
    fields("popupTemplate", PopupTemplate).Required();
    fields("rewardData", RewardData).Required();
}

} // namespace dravelund
