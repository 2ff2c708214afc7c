#include "scenario/rules/reward_rules.h"

#include "core/ecs/ref_component.h"
#include "core/ecs/world_provider.h"
#include "core/utils/instantiator.h"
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

IRunStart& Start() {
    return Instantiator::Instance().Resolve<IRunStart>();
}

int StageIndex() {
    return GameProgressionTracker::Instance()->GameProgression.GetStageIndex();
}

} // namespace

void PassiveInGameGoldRule::Describe(Fields& fields) {
    fields("initialReward", _initialReward).AtLeast(0);
    fields("rewardPerMinuteOfGame", _rewardPerMinuteOfGame).AtLeast(0);
    fields("goldDrop", _goldDrop).Required();
}

void PassiveInGameGoldRule::ApplyRule() {
    WorldProvider::GameWorld().NewEntity().Set(
        PassiveInGameGoldRuleComponent{_initialReward, _rewardPerMinuteOfGame, _goldDrop});
}

void GoldFromEnemiesSpawnRule::Describe(Fields& fields) {
    fields("coinDrop", _coinDrop).Required();
    fields("goldSpawnChance", _goldSpawnChance).Between(0, 1);
    fields("goldSpawnAmount", _goldSpawnAmount);
}

void GoldFromEnemiesSpawnRule::ApplyRule() {
    WorldProvider::GameWorld().NewEntity().Set(
        GoldFromEnemiesSpawnRuleComponent{_coinDrop, _goldSpawnChance, _goldSpawnAmount});
}

void SpawnBookRewardOnPortalRule::Describe(Fields& fields) {
    fields("bookDrops", _bookDrops).Required();
    fields("spawnProbability", _spawnProbability).Between(0, 1);
}

void SpawnBookRewardOnPortalRule::ApplyRule() {
    const RunScenario& run = *WorldProvider::Scenario().Get<RefComponent<RunScenario>>().Reference;
    const bool recordStage =
        run.StagesCount == StageIndex() + 1 && run.GameMode == GameModeEnum::Descent && Start().IsHighScoreWorld();
    if (!recordStage && !(Random::Value() < _spawnProbability)) return;
    WorldProvider::GameWorld().NewEntity().Set(SpawnBookOnPortalSpawnComponent{SampleOne(_bookDrops)});
}

void HealHeroOnLevelUpRule::Describe(Fields& fields) {
    fields("healPercentage", _healPercentage).Between(0, 1);
}

void HealHeroOnLevelUpRule::ApplyRule() {
    WorldProvider::GameWorld().NewEntity().Set(HealHeroOnLevelUpRuleComponent{_healPercentage});
}

void DeathToCreditsRule::Describe(Fields& fields) {
    fields("phraseKey", _phraseKey).Required();
}

void DeathToCreditsRule::ApplyRule() {
    WorldProvider::GameWorld().NewEntity().Set(DeathToCreditsComponent{_phraseKey});
}

void DescentWorldProgressionRule::ApplyRule() {
    const IRunStart& start = Start();
    if (start.IsTryMode() || StageIndex() + 1 != start.RunScenario()->StagesCount) return;
    WorldProvider::Scenario().Get<IncreaseDescentWorldHeatLevelOnVictoryHandler>();
}

} // namespace dravelund
