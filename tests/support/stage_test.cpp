/*
 * Runs the game scene on a scenario written by the test and gives short ways to its hero, enemies
 * and clock. StartStage has to come first, since it writes the content under stage/ that NewEnemy
 * and CountOf load. Hero and Scenario ask the provider at each call, so they follow a change of
 * stage, while an entity that a test has kept does not.
 */
#include "support/stage_test.h"

#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "gameplay/actors/character_counter.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/mono_factory.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/inventory/base_item_data.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/run_components.h"
#include "gameplay/combat/run_events.h"
#include "scenario/scenario_events.h"

namespace dravelund {

void StageTest::StartStage(const std::string& plan, const std::string& scenario) {
    // Both texts end up inside a YAML map after a comma: "stagesCount: 1" as the scenario gives
    // {like: _run, stagesCount: 1}. An empty text leaves a trailing comma, which YAML allows.
    WriteContent("stage", R"(
post: {like: enemies/demons/imp, characterId: post, maxHealth: 100, movementSpeed: 0}
stake: {like: post, characterId: stake}
boss: {like: post, characterId: boss, actorType: Boss}
_quiet: {type: WavesData, waves: [{time: [0, 1]}]}
map: {like: maps/graveyard/map, stages: [{waves: [plan]}]}
other_map: {like: map}
_run:
  type: RunScenario
  scenarioId: test
  gameMode: Story
  stagesCount: 3
  mapsByStage: [{maps: [map, other_map]}, {maps: [map, other_map]}, {maps: [map]}]
  rules: {}
plan: {like: _quiet, )" + plan +
                              "}\nrun: {like: _run, " + scenario + "}");
    StartRun("orphan", "stage/run");
    RunUntil([] { return Hero().IsAlive(); });
    Hero().Get<AbilityUsageDisabledTag>();
}

void StageTest::RunTo(float scenarioSeconds) {
    // The limit leaves 3 seconds to spare: RunTo(10) has 13, counted from the call.
    RunUntil([&] { return ScenarioTime() > scenarioSeconds; }, scenarioSeconds + 3);
}

void StageTest::GoToNextStage() {
    // The old hero is kept because Hero() may still return it after the event is published.
    // Waiting for its death as well keeps the loop from ending before the stage has changed.
    const Entity leaving = Hero();
    Globals<LoadNextStageEvent>::PublishDelayed(WorldProvider::ScenarioWorld());
    RunUntil([&] { return leaving.IsDead() && Hero().IsAlive(); });
    // The new hero is another entity without the tag, so it is told to hold fire again.
    Hero().Get<AbilityUsageDisabledTag>();
}

Entity StageTest::Hero() {
    return WorldProvider::Hero();
}

Entity StageTest::Scenario() {
    return WorldProvider::Scenario();
}

float StageTest::ScenarioTime() {
    return Scenario().Get<ScenarioTimerComponent>().ScenarioTime;
}

Entity StageTest::NewEnemy(const std::string& name) {
    return MonoFactory::CreateEnemy(*Content::Load<EnemyData>("stage/" + name), {0, 5});
}

int StageTest::CountOf(const std::string& name) {
    return CharacterCounter::GetInstance().CountOf(*Content::Load<EnemyData>("stage/" + name));
}

std::vector<Entity> StageTest::Enemies() {
    return Filter<EnemyTag>(WorldProvider::GameWorld()).Entities();
}

Entity StageTest::Give(const std::string& item) {
    return Content::Load<BaseItemData>(item)->Equip(Hero());
}

void StageTest::Kill(Entity actor) {
    // A million points far exceed the 100 health of the test's enemies.
    Globals<ModifyHealthEvent>::PublishDelayed(actor, {-1e6f});
}

} // namespace dravelund
