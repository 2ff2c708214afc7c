/*
 * Decides how a stage ends and what level-ups may offer. A transition rule marks what entering the
 * portal will do, then starts a routine that follows the scenario timer and asks for the portal
 * when the waves' time is up. The Carnage and Story kinds differ in that mark and in how the
 * countdown is published. The waves' duration must already be on the scenario entity when the rule
 * is applied. The level-up rules gather their ability lists into one component on a new game-world
 * entity.
 */
#include "scenario/rules/stage_transition_rules.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "engine/base/math.h"
#include "engine/content/content.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/experience/level_up_config.h"
#include "gameplay/combat/run_components.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "scenario/portal/portal_components.h"
#include "scenario/portal/portal_entity.h"
#include "scenario/run_scenario.h"
#include "scenario/run_start.h"
#include "scenario/scenario_components.h"
#include "scenario/waves/wave_components.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/heroes_provider.h"

#include <limits>

namespace dravelund {
namespace {

// Checks the timer's whole seconds once a second instead of waiting the full span at once, so
// pauses and leaps of scenario time move the opening too. The scenario may die during a wait,
// hence the check before each read and again before the portal is asked for. The worlds are held
// by reference across the waits and must outlive the routine.
Routine OpenPortalAt(const RunWorlds& worlds, int spawnTime, AssetRef<PortalStageEvent> portal) {
    const Entity scenario = worlds.Scenario();
    while (scenario.IsAlive() && scenario.Get<ScenarioTimerComponent>().ScenarioTimeInSeconds < spawnTime)
        co_await TimeTracker::WaitForSeconds(1);
    if (scenario.IsAlive()) portal->AskForPortal(worlds);
}

} // namespace

void StageTransitionRule::Describe(Fields& fields) {
    fields("portalStageEvent", _portalStageEvent).Required();
    fields("timerPrefab", _timerPrefab).Required();
}

// The largest int stands for never, and ApplyRule compares with the same value to leave out the
// countdown.
int StageTransitionRule::PortalSpawnTime(float wavesDuration, bool endless) {
    return endless ? std::numeric_limits<int>::max() : ToInt(wavesDuration);
}

void StageTransitionRule::ApplyRule(const ScenarioRuleContext& context) {
    const int stageIndex = context.Progression.GameProgression.GetStageIndex();
    // The index counts from zero: in a run of five stages, index 4 is the last.
    const bool last = stageIndex + 1 == context.Start.RunScenario()->StagesCount();
    const Entity marker = context.Worlds.ScenarioWorld().NewEntity();
    if (last)
        marker.Get<FinishGameOnPlayerEnterPortalHandler>();
    else
        MarkNextStage(marker);

    const Entity scenario = context.Worlds.Scenario();
    const bool endless = scenario.Get<RefComponent<RunScenario>>().Reference->GameMode() == GameModeEnum::InfinityGame;
    // The duration is read once, here, so a later change to the component does not move the
    // portal.
    const int spawnTime = PortalSpawnTime(scenario.Get<WavesDataComponent>().Duration, endless);
    context.Routines.StartRoutine(OpenPortalAt(context.Worlds, spawnTime, _portalStageEvent));
    // A portal that never opens has nothing to count down to: the endless mode's stopwatch stays.
    if (spawnTime != std::numeric_limits<int>::max()) ShowCountdown(context.Worlds, {_timerPrefab, spawnTime});
}

void CarnageStageTransitionRule::MarkNextStage(Entity marker) const {
    marker.Get<GiveArtefactsOnPlayerEnterPortalHandler>();
}

void CarnageStageTransitionRule::ShowCountdown(const RunWorlds& worlds, InstantiateTimerEvent countdown) const {
    Globals<InstantiateTimerEvent>::Publish(worlds.GuiWorld(), countdown);
}

void StoryStageTransitionRule::MarkNextStage(Entity marker) const {
    marker.Get<LoadNextStageOnPlayerEnterPortalHandler>();
}

void StoryStageTransitionRule::ShowCountdown(const RunWorlds& worlds, InstantiateTimerEvent countdown) const {
    Globals<InstantiateTimerEvent>::PublishDelayed(worlds.GuiWorld(), countdown);
}

void LevelUpConfigRule::Describe(Fields& fields) {
    fields("config", _config).Required();
}

void LevelUpConfigRule::ApplyRule(const ScenarioRuleContext& context) {
    const HeroData& hero = *context.Start.Hero();
    // A copy of the config's list, because AddHeroPools appends to it and the shared asset must
    // stay as it was.
    std::vector<AssetRef<AbilityData>> abilities = _config->SharedAbilities();
    AddHeroPools(abilities, hero, context.Storage);
    context.Worlds.GameWorld().NewEntity().Set(HeroUpgradesConfigurationComponent{
        SharedList(std::move(abilities)), SharedList(hero.HeroAbilitiesPool()), SharedList(_config->Artefacts), _config,
        _config->DefaultUpgradeOptionsCount()});
}

// Goes by the unlocked ids in storage and ignores the run's hero, whose pool comes in only if that
// hero is among them. An id that the registry does not find is skipped. Nothing here removes an
// ability that two pools share.
void CarnageLevelUpConfigRule::AddHeroPools(std::vector<AssetRef<AbilityData>>& abilities, const HeroData&,
                                            IStorageService& storage) const {
    const AssetRef<CharactersPool> heroes = Content::Load<CharactersPool>("heroes/registry/pool");
    for (const std::string& heroId : storage.HeroesProvider().GetUnlockedHeroes())
        if (const AssetRef<HeroData> unlocked = heroes->Find(heroId))
            abilities.insert(abilities.end(), unlocked->HeroAbilitiesPool().begin(),
                             unlocked->HeroAbilitiesPool().end());
}

void StoryLevelUpConfigRule::AddHeroPools(std::vector<AssetRef<AbilityData>>& abilities, const HeroData& hero,
                                          IStorageService&) const {
    abilities.insert(abilities.end(), hero.HeroAbilitiesPool().begin(), hero.HeroAbilitiesPool().end());
}

} // namespace dravelund
