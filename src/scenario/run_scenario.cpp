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
    fields("scenarioId", ScenarioId).Required();
    fields("gameMode", GameMode);
    fields("stagesCount", StagesCount).AtLeast(1);
    fields("mapsByStage", _mapsByStage);
    fields("rules", Rules).Required();
    fields("extraEnemyDamage", ExtraEnemyDamage);
    fields("extraBossDamage", ExtraBossDamage);
    fields("extraEnemyHealth", ExtraEnemyHealth);
    fields("extraBossHealth", ExtraBossHealth);
    fields.Check([this] { return ValidateMapsByStages(); }, "needs maps for each of its stages");
}

MapData& RunScenario::GetMap(int stageIdx, int mapVariantCounter) const {
    if (stageIdx < 0 || stageIdx >= std::ssize(_mapsByStage))
        throw Error("The scenario {0} has no maps for stage {1}", ScenarioId, stageIdx);
    const auto& maps = _mapsByStage[stageIdx].Maps;
    return *maps.at(mapVariantCounter % sampling::CountNotEmpty(maps));
}

void ScenariosRegistry::Describe(Fields& fields) {
    fields("tutorialScenario", TutorialScenario);
    fields("heroToStoryScenarioRule", HeroToStoryScenarioRule).Required();
    fields("scenarios", Scenarios).Required();
    fields("infinityGameScenario", InfinityGameScenario);
}

void DescentWorldConfig::Describe(Fields& fields) {
    fields("runScenario", RunScenario).Required();
    fields("powerLevelRequirement", PowerLevelRequirement).AtLeast(0);
    fields("goldRewardPerLevel", GoldRewardPerLevel).AtLeast(0);
    fields("keysRewardPerLevel", KeysRewardPerLevel).AtLeast(0);
    fields("worldSprite", WorldSprite);
    fields("worldName", WorldName);
}

AssetRef<RunScenario> StageScenario(Entity scenario) {
    const auto* run = scenario.IsAlive() ? scenario.TryGet<RefComponent<RunScenario>>() : nullptr;
    return run && run->Reference ? &*run->Reference : nullptr;
}

} // namespace dravelund
