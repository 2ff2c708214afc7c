#include "meta/story/story_progress_service.h"

#include "engine/content/fields.h"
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

namespace dravelund {
namespace {

bool IsTutorial(const IGameStartupService& startup) {
    const AssetRef<RunScenario> scenario = startup.RunScenario();
    return scenario && scenario->GameMode() == GameModeEnum::Tutorial;
}

} // namespace

void StoryModeRewardData::Describe(Fields& fields) {
    fields("2StageRewardDictionary", _2StageRewardDictionary);
}

AssetRef<CurrencyGameItemData> StoryModeRewardData::Get2StageReward(const std::string& heroId) {
    if (!_initialized) {
        for (const auto& [hero, reward] : _2StageRewardDictionary)
            if (hero) _byHeroId[hero->CharacterId()] = reward;
        _initialized = true;
    }
    const auto found = _byHeroId.find(heroId);
    return found == _byHeroId.end() ? nullptr : found->second;
}

StoryProgressService::StoryProgressService(IGameStartupService& startup, IStorageService& storage,
                                           IRewardService& rewards, StoryModeRewardData& rewardData,
                                           comics::ComicRegistry& comics)
    : _startup(startup), _storage(storage), _rewards(rewards), _rewardData(rewardData), _comics(comics) {}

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

} // namespace dravelund
