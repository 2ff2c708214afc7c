#include "scenario/run_scenario.h"

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "gameplay/actors/hero_data.h"

namespace dravelund {

void RunScenario::Describe(Fields& fields) {
    fields("scenarioId", ScenarioId).Required();
    fields("gameMode", GameMode);
    fields("stagesCount", StagesCount).AtLeast(1);
    fields("extraEnemyDamage", ExtraEnemyDamage);
    fields("extraBossDamage", ExtraBossDamage);
    fields("extraEnemyHealth", ExtraEnemyHealth);
    fields("extraBossHealth", ExtraBossHealth);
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

} // namespace dravelund
