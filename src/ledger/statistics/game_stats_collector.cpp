#include "ledger/statistics/game_stats_collector.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/player/player_components.h"
#include "ledger/statistics/stage_listener.h"
#include "shell/storage/clamped_sum.h"

#include <span>

namespace dravelund {
namespace {

struct Records {
    GameStats Run;
    std::vector<StageStats> Stages{1}; // The present one comes last.
};

Records& Kept() {
    return PerApplication<Records>();
}

template <class T>
T Sum(std::span<const StageStats> stages, T StageStats::* field) {
    T sum = 0;
    for (const StageStats& stage : stages)
        sum += stage.*field;
    return sum;
}

void RecordItems(GameStats& run, Entity hero) {
    for (const auto& [id, usage] : hero.Get<AbilitiesUsageStatisticsComponent>().AbilityToDamageDict) {
        AbilityUsageComponent& total = run.AbilityToDamageDict[id];
        total.OwnedTime += usage.OwnedTime;
        total.TotalDamageDealt = ClampedSum(total.TotalDamageDealt, usage.TotalDamageDealt);
        total.AbilityData = usage.AbilityData;
    }

    const InventoryComponent& inventory = hero.Get<InventoryComponent>();
    run.SelectedArtefacts.clear();
    for (const Entity artefact : inventory.Artefacts)
        run.SelectedArtefacts.push_back(artefact.Get<ArtefactComponent>().ArtefactDataRef);
    for (const Entity ability : inventory.Abilities) {
        const AbilityData& data = *ability.Get<AbilityComponent>().AbilityDataRef;
        run.AbilityToLevelDict[data.AbilityId] = data.Level;
    }
}

} // namespace

GameStats& GameStatsCollector::GameStats() {
    return Kept().Run;
}

StageStats& GameStatsCollector::StageStats() {
    return Kept().Stages.back();
}

void GameStatsCollector::InitStageStats(std::string mapId, int stageId, float runClock) {
    if (stageId == 0) Kept().Stages.clear();
    Kept().Stages.push_back(
        {.MapId = std::move(mapId), .StageId = stageId, .StageStartTime = DateTime::Now(), .ClockAtStart = runClock});
}

void GameStatsCollector::InitGameStats(GameModeEnum gameMode) {
    Kept().Run = {.GameMode = gameMode, .GameStartedTime = DateTime::Now()};
}

void GameStatsCollector::OnStageFinished(Entity hero, bool isVictory, float runClock, IStageListener& listener) {
    if (hero.IsDead()) return Log::Error("Cannot update stage stats because hero entity is dead.");
    using Stage = dravelund::StageStats;
    Stage& stage = StageStats();
    stage.HeroId = hero.Get<CharacterIdComponent>().CharacterId;
    stage.HeroLevel = hero.Get<ExperienceComponent>().CurrentLevel;
    stage.ExperienceEarned = hero.Get<ExperienceGainedStatisticsComponent>().ExperienceGained;
    stage.DamageReceived = hero.Get<TotalDamageReceivedComponent>().DamageReceived;
    stage.StageDuration = DateTime::Now() - stage.StageStartTime;
    stage.TimePlayed = TimeSpan::FromSeconds(std::max(runClock - stage.ClockAtStart, 0.f));

    // The hero counts these for the whole run.
    const auto earlier = std::span(Kept().Stages).first(Kept().Stages.size() - 1);
    stage.DamageDealt = static_cast<float>(hero.Get<AbilitiesUsageStatisticsComponent>().TotalDamageDealt()) -
                        Sum(earlier, &Stage::DamageDealt);
    stage.EnemiesKilled = hero.Get<KillCountComponent>().KillCount - Sum(earlier, &Stage::EnemiesKilled);
    stage.GoldEarned = ToInt(std::floor(hero.Get<CollectedCoinsComponent>().Amount - Sum(earlier, &Stage::GoldEarned)));
    stage.KeysEarned = hero.Get<CollectedKeysComponent>().Amount - Sum(earlier, &Stage::KeysEarned);

    listener.StageFinished(GameStats(), stage, isVictory);
}

void GameStatsCollector::OnGameFinished(Entity hero) {
    if (hero.IsDead()) return Log::Error("Cannot form game stats since hero is already dead.");
    auto& [run, stages] = Kept();
    run.HeroId = hero.Get<CharacterIdComponent>().CharacterId;
    run.HeroLevel = hero.Get<ExperienceComponent>().CurrentLevel;
    run.GoldEarned = ToInt(std::floor(hero.Get<CollectedCoinsComponent>().Amount));
    run.KeysEarned = hero.Get<CollectedKeysComponent>().Amount;
    run.BooksCollected = hero.Get<CollectedBooksComponent>().Books;
    run.DeathsCount = hero.Get<DeathsCountComponent>().DeathsCount;
    run.AdResurrections = hero.Get<HeroResurrectionsTrackerComponent>().AdResurrectionsCount;
    run.BuffResurrections = hero.Get<HeroResurrectionsTrackerComponent>().BuffResurrectionsCount;
    run.GameDuration = DateTime::Now() - run.GameStartedTime;
    run.TimeSurvived = {};
    for (const dravelund::StageStats& stage : stages)
        run.TimeSurvived += stage.TimePlayed;

    using Stage = dravelund::StageStats;
    run.KillCount = Sum(stages, &Stage::EnemiesKilled);
    run.DamageReceived = Sum(stages, &Stage::DamageReceived);
    run.DamageDealt = Sum(stages, &Stage::DamageDealt);
    RecordItems(run, hero);
}

} // namespace dravelund
