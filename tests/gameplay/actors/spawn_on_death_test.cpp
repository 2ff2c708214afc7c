/*
 * Checks how a dying entity asks for the enemies it leaves behind and how those move out from it.
 * Only the one system is added to the game world, so the test plays its neighbours: it puts the
 * death event on the corpse, runs a list on the scenario world by hand to receive the spawn
 * requests, and calls a request's callback on an entity of its own.
 */
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals_invoker.h"
#include "engine/content/content.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/spawn_on_death_system.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/run_events.h"
#include "kit/vfx_data.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

using namespace testing;

class SpawnOnDeath : public EcsTest {
protected:
    SpawnOnDeath() {
        StartGameWorld([](SystemList& systems) {
            systems.Inject(*Content::Load<VfxData>("presentation/vfx"));
            systems.Add<SpawnOnDeathSystem>();
        });
    }
};

TEST_F(SpawnOnDeath, ADeathAsksForEachContainerInTurnAndItsEnemiesFlyOutToTheRadius) {
    const auto imp = Content::Load<EnemyData>("enemies/demons/imp");
    const auto hound = Content::Load<EnemyData>("enemies/demons/hound");
    const Entity corpse = NewEntityAt({3, 4});
    corpse.Set(
        SpawnOnDeathComponent{.AnimationTime = 0.5f, .SpawnRadius = 2, .SpawnOnDeathEnemies = {{imp, 3}, {hound, 1}}});
    bool called = false;
    corpse.Get<SpawnOnDeathComponent>().Callback = [&](Entity) { called = true; };
    // Get adds the event when the corpse has none, and that is what marks it as dying.
    corpse.Get<DeathEvent>();
    SystemList scenario(*Scenario);
    scenario.Add<GlobalsInvoker>().Init();
    RunFrames(); // Death is one frame long in a run; here it lasts until the corpse goes.
    corpse.Del<DeathEvent>();
    scenario.Run();

    // Two containers give two requests in the order of the list; the count of 3 travels inside the
    // first one and doesn't multiply the requests.
    const auto requests = Filter<SpawnEnemyEvent>(*Scenario).Entities();
    ASSERT_THAT(requests, SizeIs(2));
    const auto& first = requests[0].Get<SpawnEnemyEvent>();
    EXPECT_EQ(first.EnemyData, imp);
    EXPECT_EQ(first.Count, 3);
    EXPECT_THAT(first.SpawnPositions, ElementsAre(IsAt(3, 4)));
    EXPECT_EQ(requests[1].Get<SpawnEnemyEvent>().EnemyData, hound);

    const Entity spawned = NewEntityAt({3, 4});
    spawned.Get<ScaleComponent>().DefaultScale = 1.5f;
    first.SpawnCallback(spawned);
    const auto& path = spawned.Get<MoveSplineComponent>().Positions;
    ASSERT_THAT(path, SizeIs(2));
    // Only the distance from the corpse is checked, so the direction is left open. The scale then
    // grows from 0 to the entity's own default of 1.5.
    EXPECT_NEAR(Length(path[1] - Vec2(3, 4)), 2, 1e-4);
    EXPECT_THAT(spawned.Get<ScaleSplineComponent>().Scales, ElementsAre(0, 1.5f));
    EXPECT_FALSE(called); // Owners that spawn on their own call it.
}

} // namespace
} // namespace dravelund
