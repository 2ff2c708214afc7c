#include "meta/progression/story/story_progress_popup.h"

#include "app/storage/i_storage_service.h"
#include "app/storage/providers/heroes_provider.h"
#include "app/storage/records/hero_records.h"
#include "app/storage/user_data/data_saver.h"
#include "gameplay/actors/hero_data.h"
#include "meta/progression/items/game_items.h"
#include "meta/progression/rewards/reward_service.h"
#include "meta/progression/startup/game_startup_service.h"
#include "meta/progression/story/story_progress_service.h"
#include "scenario/run_scenario.h"

namespace dravelund {

StoryModeProgressViewModel::StoryModeProgressViewModel(IGameStartupService& startup, IStorageService& storage,
                                                       IRewardService& rewards, StoryModeRewardData& rewardData)
    : _startup(startup), _rewards(rewards), _rewardData(rewardData) {
    const AssetRef<RunScenario> scenario = startup.RunScenario();
    const AssetRef<HeroData> hero = startup.Hero();
    if (!hero || (scenario && scenario->GameMode == GameModeEnum::Tutorial)) return;
    if (const HeroStorageData* saved = storage.HeroesProvider().GetHeroData(hero->CharacterId)) {
        CompletedStageNumber = saved->StoryModeData.CompletedStageNumber;
        IsRewardReceived = saved->StoryModeData.IsRewardReceived;
    }
    IdleAnimation = hero->IdleAnimation();
}

void StoryModeProgressViewModel::ShowFirstComicPart() const {
    DataSaver::ComicData().SetShowComicType(ShowComicType::ShowFirstPartOnly);
    // TODO: load the hero's comic over the menu, with the menu's canvas, listener and music off, once comics exist.
}

void StoryModeProgressViewModel::GetCurrency() const {
    const AssetRef<HeroData> hero = _startup.Hero();
    if (!hero) return;
    const AssetRef<CurrencyGameItemData> item = _rewardData.Get2StageReward(hero->CharacterId);
    if (!item) return;
    item->GetItem();
    _rewards.ShowReward(CurrencyReward{item->Currency, static_cast<float>(item->Value)});
}

void StoryModeProgressViewModel::ShowSecondComicPart() const {
    DataSaver::ComicData().SetShowComicType(ShowComicType::ShowAllComic);
    _rewards.ShowRewards({ComicReward{ComicPartRewardEnum::AllComic}});
    if (const AssetRef<HeroData> hero = _startup.Hero()) _startup.SetHero(*hero);
}

} // namespace dravelund
