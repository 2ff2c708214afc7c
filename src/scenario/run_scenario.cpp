/*
 * Describes the data of runs, of the registry that names them and of the descent worlds, and finds
 * the map of a stage. The Describe methods bind content keys to members and state their limits, on
 * which GetMap partly relies. StageScenario goes the other way, from a live scenario entity back
 * to its asset.
 */
#include "scenario/run_scenario.h"

#include "core/ecs/ref_component.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "gameplay/actors/hero_data.h"
#include "scenario/map_data.h"
#include "scenario/rules/scenario_rules.h"

namespace dravelund {

void MapsByStage::Describe(Fields& fields) {
    fields("maps", Maps).NotEmpty();
}

void RunScenario::Describe(Fields& fields) {
    fields("scenarioId", _scenarioId).Required();
    fields("gameMode", _gameMode);
    fields("stagesCount", _stagesCount).AtLeast(1);
    fields("mapsByStage", _mapsByStage);
    fields("rules", _rules).Required();
    fields("extraEnemyDamage", _extraEnemyDamage);
    fields("extraBossDamage", _extraBossDamage);
    fields("extraEnemyHealth", _extraEnemyHealth);
    fields("extraBossHealth", _extraBossHealth);
    // A scenario of five stages with four map entries fails this check; spare entries pass.
    fields.Check([this] { return ValidateMapsByStages(); }, "needs maps for each of its stages");
}

// The bound is the length of the map list, not the stage count. The counter wraps at the number of
// filled entries: with three maps, counter 4 gives index 1.
MapData& RunScenario::GetMap(int stageIdx, int mapVariantCounter) const {
    if (stageIdx < 0 || stageIdx >= std::ssize(_mapsByStage))
        throw Error("The scenario {0} has no maps for stage {1}", _scenarioId, stageIdx);
    const auto& maps = _mapsByStage[stageIdx].Maps;
    return *maps.at(mapVariantCounter % sampling::CountNotEmpty(maps));
}

void ScenariosRegistry::Describe(Fields& fields) {
    fields("tutorialScenario", _tutorialScenario);
    fields("heroToStoryScenarioRule", _heroToStoryScenarioRule).Required();
    fields("scenarios", _scenarios).Required();
    fields("infinityGameScenario", _infinityGameScenario);
}

void DescentWorldRewardData::Describe(Fields& fields) {
    fields("goldRewardPerLevel", _goldRewardPerLevel).AtLeast(0);
    fields("keysRewardPerLevel", _keysRewardsPerLevel).AtLeast(0);
}

void DescentWorldConfig::Describe(Fields& fields) {
    fields("runScenario", _runScenario).Required();
    fields("powerLevelRequirement", _powerLevelRequirement).AtLeast(0);
    _worldReward.Describe(fields);
    fields("worldSprite", _worldSprite);
    fields("worldName", _worldName);
}

// Gives an empty reference in each failing case: a dead entity, one without the component, or a
// component that refers to nothing. The life check comes first, as the component is looked up only
// on a live entity.
AssetRef<RunScenario> StageScenario(Entity scenario) {
    const auto* run = scenario.IsAlive() ? scenario.TryGet<RefComponent<RunScenario>>() : nullptr;
    return run && run->Reference ? &*run->Reference : nullptr;
}

} // namespace dravelund
