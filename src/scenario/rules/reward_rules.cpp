/*
 * Turns the reward settings of a stage into components that outlast the call. Most rules put
 * theirs on a new entity of the game world, so a rule listed twice leaves two of them. The descent
 * progression marks the scenario entity instead, and the book and progression rules first check
 * which stage is being played.
 */
#include "scenario/rules/reward_rules.h"

#include "core/ecs/ref_component.h"
#include "core/ecs/run_worlds.h"
#include "core/utils/sampling.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/combat/drops/drop_data.h"
#include "gameplay/combat/drops/drop_kinds.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "scenario/run_scenario.h"
#include "scenario/run_start.h"
#include "scenario/scenario_components.h"

namespace dravelund {
namespace {

// Counts from 0, so the callers add 1 before they compare it with the number of stages: in a run
// of three, the last stage has index 2.
int StageIndex(const ScenarioRuleContext& context) {
    return context.Progression.GameProgression.GetStageIndex();
}

} // namespace

void PassiveInGameGoldRule::Describe(Fields& fields) {
    fields("initialReward", _initialReward).AtLeast(0);
    fields("rewardPerMinuteOfGame", _rewardPerMinuteOfGame).AtLeast(0);
    fields("goldDrop", _goldDrop).Required();
}

void PassiveInGameGoldRule::ApplyRule(const ScenarioRuleContext& context) {
    context.Worlds.GameWorld().NewEntity().Set(
        PassiveInGameGoldRuleComponent{_initialReward, _rewardPerMinuteOfGame, _goldDrop});
}

void GoldFromEnemiesSpawnRule::Describe(Fields& fields) {
    fields("coinDrop", _coinDrop).Required();
    fields("goldSpawnChance", _goldSpawnChance).Between(0, 1);
    fields("goldSpawnAmount", _goldSpawnAmount);
}

void GoldFromEnemiesSpawnRule::ApplyRule(const ScenarioRuleContext& context) {
    context.Worlds.GameWorld().NewEntity().Set(
        GoldFromEnemiesSpawnRuleComponent{_coinDrop, _goldSpawnChance, _goldSpawnAmount});
}

void SpawnBookRewardOnPortalRule::Describe(Fields& fields) {
    fields("bookDrops", _bookDrops).Required();
    fields("spawnProbability", _spawnProbability).Between(0, 1);
}

void SpawnBookRewardOnPortalRule::ApplyRule(const ScenarioRuleContext& context) {
    const RunScenario& run = *context.Worlds.Scenario().Get<RefComponent<RunScenario>>().Reference;
    const bool recordStage = run.StagesCount() == StageIndex(context) + 1 && run.GameMode() == GameModeEnum::Descent &&
                             context.Start.IsHighScoreWorld();
    // The draw is made just when the stage is not a record one, so a record stage uses up no
    // random number.
    if (!recordStage && !(Random::Value() < _spawnProbability)) return;
    // The book is picked now, as the rule is applied, and not when the portal appears.
    context.Worlds.GameWorld().NewEntity().Set(SpawnBookOnPortalSpawnComponent{SampleOne(_bookDrops)});
}

void HealHeroOnLevelUpRule::Describe(Fields& fields) {
    // A share from 0 to 1 despite the name: a quarter is 0.25, not 25.
    fields("healPercentage", _healPercentage).Between(0, 1);
}

void HealHeroOnLevelUpRule::ApplyRule(const ScenarioRuleContext& context) {
    context.Worlds.GameWorld().NewEntity().Set(HealHeroOnLevelUpRuleComponent{_healPercentage});
}

void DeathToCreditsRule::Describe(Fields& fields) {
    fields("phraseKey", _phraseKey).Required();
}

void DeathToCreditsRule::ApplyRule(const ScenarioRuleContext& context) {
    context.Worlds.GameWorld().NewEntity().Set(DeathToCreditsComponent{_phraseKey});
}

void DescentWorldProgressionRule::ApplyRule(const ScenarioRuleContext& context) {
    const IRunStart& start = context.Start;
    // This tests the stage and the try mode but not the game mode, which is left to the list that
    // holds the rule.
    if (start.IsTryMode() || StageIndex(context) + 1 != start.RunScenario()->StagesCount()) return;
    // Get adds the component if the entity lacks it, and its presence is all that is needed here.
    // It is added at the start of the last stage, before the outcome is known.
    context.Worlds.Scenario().Get<IncreaseDescentWorldHeatLevelOnVictoryHandler>();
}

} // namespace dravelund
