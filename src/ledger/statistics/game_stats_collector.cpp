/*
 * Keeps one run record and a list of stage records for the application, and fills them from the
 * counters on the hero. Finishing a stage takes the hero's run totals and subtracts what the
 * earlier stages recorded; finishing the game sums the stages again. The order therefore matters:
 * each stage has to be finished before the next one opens and before the game is finished, or its
 * share lands in a later stage or is missing from the sums.
 */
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
    // Starts with one blank record, so that `back()` is valid before any stage opens. Its zeros
    // change no sum if the first stage opened is not stage 0.
    std::vector<StageStats> _previousStages{1}; // The present one comes last.
};

Records& Kept() {
    return PerApplication<Records>();
}

// The field's type decides the sum's, so counts stay integers. No stages give 0.
template <class T>
T Sum(std::span<const StageStats> stages, T StageStats::* field) {
    T sum = 0;
    for (const StageStats& stage : stages)
        sum += stage.*field;
    return sum;
}

void RecordItems(GameStats& run, Entity hero) {
    // Usage is added to the run's entries, not assigned, so finishing the same run twice would
    // count it twice.
    for (const auto& [id, usage] : *hero.Get<AbilitiesUsageStatisticsComponent>().AbilityToDamageDict) {
        AbilityUsageComponent& total = run.AbilityToDamageDict[id];
        total.OwnedTime += usage.OwnedTime;
        total.TotalDamageDealt = ClampedSum(total.TotalDamageDealt, usage.TotalDamageDealt);
        total.AbilityData = usage.AbilityData;
    }

    const InventoryComponent& inventory = hero.Get<InventoryComponent>();
    // Rebuilt from the inventory, so unlike the usage above it does not grow on a repeated call.
    run.SelectedArtefacts.clear();
    for (const Entity artefact : inventory.Artefacts)
        run.SelectedArtefacts.push_back(artefact.Get<ArtefactComponent>().ArtefactDataRef);
    for (const Entity ability : inventory.Abilities) {
        const AbilityData& data = *ability.Get<AbilityComponent>().AbilityDataRef;
        run.AbilityToLevelDict[data.AbilityId()] = data.Level();
    }
}

} // namespace

GameStats& GameStatsCollector::GameStats() {
    return Kept().Run;
}

// The list is never left empty: stage 0 clears it only to append at once. Do not keep the
// reference across `InitStageStats`, as the vector may move its records when it grows.
StageStats& GameStatsCollector::StageStats() {
    return Kept()._previousStages.back();
}

void GameStatsCollector::InitStageStats(std::string mapId, int stageId, float runClock) {
    std::vector<dravelund::StageStats>& stages = Kept()._previousStages;
    if (stageId == 0) stages.clear();
    dravelund::StageStats& stage = stages.emplace_back();
    stage.SetStageStartTime(DateTime::Now());
    stage.SetMapId(std::move(mapId));
    stage.SetStageId(stageId);
    stage.ClockAtStart = runClock;
}

void GameStatsCollector::InitGameStats(GameModeEnum gameMode) {
    // Assigned in place, so references from `GameStats()` stay valid and see the blank record. The
    // stage records are untouched here; stage 0 clears them.
    dravelund::GameStats& run = Kept().Run = {};
    run.SetGameStartTime(DateTime::Now());
    run.SetGameMode(gameMode);
}

void GameStatsCollector::OnStageFinished(Entity hero, bool isVictory, float runClock, IStageListener& listener) {
    // The listener is not called either, and the stage's record stays as it was.
    if (hero.IsDead()) return Log::Error("Cannot update stage stats because hero entity is dead.");
    using Stage = dravelund::StageStats;
    Stage& stage = StageStats();
    stage.SetHeroId(hero.Get<CharacterIdComponent>().CharacterId);
    stage.SetHeroLevel(hero.Get<ExperienceComponent>().CurrentLevel);
    stage.SetExperienceEarned(hero.Get<ExperienceGainedStatisticsComponent>().ExperienceGained);
    stage.SetDamageReceived(hero.Get<TotalDamageReceivedComponent>().DamageReceived);
    stage.SetStageDuration(DateTime::Now() - stage.StageStartTime);
    // A clock that reads less than at the start counts as no time: 290 against 300 gives 0, not
    // -10.
    stage.TimePlayed = TimeSpan::FromSeconds(std::max(runClock - stage.ClockAtStart, 0.f));

    // The hero counts these for the whole run.
    const std::vector<Stage>& stages = Kept()._previousStages;
    // Leaves out the present stage, so finishing it again does not subtract its own figures. In
    // the first stage this is empty and the hero's totals stand whole.
    const auto earlier = std::span(stages).first(stages.size() - 1);
    stage.SetDamageDealt(static_cast<float>(hero.Get<AbilitiesUsageStatisticsComponent>().TotalDamageDealt()) -
                         Sum(earlier, &Stage::DamageDealt));
    stage.SetEnemiesKilled(hero.Get<KillCountComponent>().KillCount - Sum(earlier, &Stage::EnemiesKilled));
    // Rounded down after the subtraction, so fractions carry over to later stages. With 100
    // recorded earlier and 130.7 coins held, this stage gets 30, and the 0.7 still counts in the
    // next difference.
    stage.SetGoldEarned(
        ToInt(std::floor(hero.Get<CollectedCoinsComponent>().Amount - Sum(earlier, &Stage::GoldEarned))));
    stage.SetKeysEarned(hero.Get<CollectedKeysComponent>().Amount - Sum(earlier, &Stage::KeysEarned));

    // The run's kill and damage totals are not summed yet at this point; that waits for
    // `OnGameFinished`.
    listener.StageFinished(GameStats(), stage, isVictory);
}

void GameStatsCollector::OnGameFinished(Entity hero) {
    if (hero.IsDead()) return Log::Error("Cannot form game stats since hero is already dead.");
    auto& [run, stages] = Kept();
    run.SetHeroId(hero.Get<CharacterIdComponent>().CharacterId);
    run.SetHeroLevel(hero.Get<ExperienceComponent>().CurrentLevel);
    run.SetGoldEarned(ToInt(std::floor(hero.Get<CollectedCoinsComponent>().Amount)));
    run.SetKeysEarned(hero.Get<CollectedKeysComponent>().Amount);
    run.SetBooksCollected(*hero.Get<CollectedBooksComponent>().Books);
    run.SetDeathsCount(hero.Get<DeathsCountComponent>().DeathsCount);
    run.SetAdResurrections(hero.Get<HeroResurrectionsTrackerComponent>().AdResurrectionsCount);
    run.SetBuffResurrections(hero.Get<HeroResurrectionsTrackerComponent>().BuffResurrectionsCount);
    run.SetGameDuration(DateTime::Now() - run.GameStartedTime);
    // Reset first, because the loop adds to it.
    run.TimeSurvived = {};
    for (const dravelund::StageStats& stage : stages)
        run.TimeSurvived += stage.TimePlayed;

    using Stage = dravelund::StageStats;
    // These three rest on the stage records, so the last stage must be closed by now. Gold and
    // keys above come straight from the hero and do not depend on that.
    run.SetKillCount(Sum(stages, &Stage::EnemiesKilled));
    run.SetDamageReceived(Sum(stages, &Stage::DamageReceived));
    run.SetDamageDealt(Sum(stages, &Stage::DamageDealt));
    RecordItems(run, hero);
}

} // namespace dravelund
