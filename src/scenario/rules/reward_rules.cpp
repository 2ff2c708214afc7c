#include "scenario/rules/reward_rules.h"

#include "app/scopes/instantiator.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/utils/coroutine_runner.h"
#include "core/utils/math_extensions.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/combat/drops/drop_data.h"
#include "gameplay/combat/drops/drop_kinds.h"
#include "meta/progression/descent/descent_game_mode_service.h"
#include "meta/progression/startup/game_startup_service.h"
#include "progression/tracker/game_progression_tracker.h"
#include "scenario/game_result_module.h"
#include "scenario/run_scenario.h"
#include "scenario/scenario_components.h"

namespace dravelund {
namespace {

constexpr float GoldScatter = 5, GoldSpread = 1, BookScatter = 6;

IGameStartupService& Startup() {
    return Instantiator::Instance().Resolve<IGameStartupService>();
}

int StageIndex() {
    return GameProgressionTracker::Instance()->GameProgression.GetStageIndex();
}

Routine DropGoldFrameByFrame(AssetRef<DropData> drop, int amount, Vec2 centre) {
    for (int index = 0; index < amount; ++index) {
        drop->TrySpawnDropAt(RandomOffset(centre, GoldSpread), true, true);
        co_await NextFrame();
    }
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
    const bool recordStage = run.StagesCount == StageIndex() + 1 && run.GameMode == GameModeEnum::Descent &&
                             Instantiator::Instance().Resolve<DescentGameModeService>().IsHighScoreWorld();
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
    const IGameStartupService& startup = Startup();
    if (startup.IsTryMode() || StageIndex() + 1 != startup.RunScenario()->StagesCount) return;
    WorldProvider::Scenario().Get<IncreaseDescentWorldHeatLevelOnVictoryHandler>();
}

void PortalGoldRuleSystem::Run() {
    if (_rules.IsEmpty() || _portals.IsEmpty()) return;
    const Entity hero = WorldProvider::Hero(), scenario = WorldProvider::Scenario();
    if (hero.IsDead() || scenario.IsDead()) return;
    const auto [holder, rule] = _rules.First();
    const int seconds = scenario.Get<ScenarioTimerComponent>().ScenarioTimeInSeconds;
    const int amount = rule.InitialReward + rule.RewardPerMinuteOfGame * (seconds / 60);
    const Vec2 centre = RandomOffset(hero.Get<PositionComponent>().Position(), GoldScatter);
    CoroutineRunner::Instance().StartRoutine(DropGoldFrameByFrame(rule.GoldDrop, amount, centre));
}

void SpawnBookOnPortalSpawnSystem::Run() {
    if (_rules.IsEmpty() || _portals.IsEmpty()) return;
    const Entity hero = WorldProvider::Hero();
    if (hero.IsDead()) return;
    for (auto [holder, rule] : _rules)
        rule.BookDrop->TrySpawnDropAt(RandomOffset(hero.Get<PositionComponent>().Position(), BookScatter), true, true);
}

void GoldFromEnemiesSpawnRuleSystem::Run() {
    if (_rules.IsEmpty()) return;
    const auto [holder, rule] = _rules.First();
    for (auto [entity, position] : _dying) {
        if (!(Random::Value() < rule.GoldSpawnChance)) continue;
        for (int coin = 0; static_cast<float>(coin) < rule.GoldSpawnAmount; ++coin)
            rule.CoinDrop->TrySpawnDropAt(position.Position(), true, true);
    }
}

void HealHeroOnLevelUpRuleSystem::Run() {
    if (_rules.IsEmpty()) return;
    const auto [holder, rule] = _rules.First();
    const float share = rule.HealPercentage;
    for (auto [hero, levelUp, health] : _heroes)
        Globals<HealEvent>::PublishDelayed(hero, {health.GetClampedValue() * share});
}

} // namespace dravelund
