/*
 * Spawns scene objects that own an ECS entity and follows that entity as worlds start and end and
 * as objects are switched off, on or destroyed. An object spawned before its world exists waits
 * for it, while one spawned later gets its entity from the world named in its template. The last
 * test is separate and checks how a filter is cut into slices.
 */
#include "core/ecs/game_entity.h"

#include "core/ecs/chunk_iterate.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/transforms/transform_component_provider.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/scene/template.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

class SceneEntities : public EcsTest {
protected:
    // The provider comes first, so it is enabled before there is an entity.
    Ref<GameEntity> Spawn(const std::string& world = "GameWorld") {
        WriteContent("thing", "components: [TransformComponentProvider: {}, GameEntity: {world: " + world + "}]");
        return Instantiate(LoadTemplate<GameEntity>("thing"));
    }
};

TEST_F(SceneEntities, AnObjectWaitsForTheGameWorldInEveryRun) {
    // The second pass shows that RenewWorlds leaves nothing behind that would let an object skip
    // the wait.
    for (int run = 0; run < 2; ++run) {
        const Ref<GameEntity> early = Spawn();
        const Ref<GameEntity> withdrawn = Spawn();
        RunFrames(2);
        // Disabled while still waiting, so it must not receive an entity when the world starts.
        withdrawn->SetEnabled(false);
        EXPECT_TRUE(early->GetEntity().IsDead());

        StartGameWorld();
        RunFrames();
        EXPECT_TRUE(early->GetEntity().IsAlive());
        // The entity is alive after one frame; its position is checked only after another.
        RunFrames();
        EXPECT_TRUE(early->GetEntity().Has<PositionComponent>());
        EXPECT_TRUE(withdrawn->GetEntity().IsDead());
        RenewWorlds();
        EXPECT_FALSE(EntityFactory::HasBeenInitialized());
    }
}

TEST_F(SceneEntities, AnObjectThatComesBackAtOnceSetsUpANewEntity) {
    StartGameWorld();
    const Ref<GameEntity> thing = Spawn();
    const auto provider = thing->GetComponent<TransformComponentProvider>();
    int givenUp = 0;
    thing->OnDestroyEntity.Subscribe(this, [&] { ++givenUp; });
    RunFrames();
    const Entity first = thing->GetEntity();

    // No frame runs between switching off and on, so the old entity must be given up without
    // waiting for an update.
    thing->GetObject().SetActive(false);
    EXPECT_FALSE(provider->Initialized());
    thing->GetObject().SetActive(true);
    RunFrames();
    const Entity second = thing->GetEntity();
    EXPECT_TRUE(first.IsDead());
    EXPECT_TRUE(second.Has<PositionComponent>());
    EXPECT_TRUE(provider->Initialized());

    thing->GetObject().Destroy();
    RunFrames(2);
    EXPECT_TRUE(second.IsDead());
    // One notice for the deactivation and one for the destruction.
    EXPECT_EQ(givenUp, 2);
}

TEST_F(SceneEntities, TheAuthoredWorldGetsTheEntity) {
    StartGameWorld();
    // The world is already running, so the entity is there without a frame in between.
    EXPECT_EQ(&Spawn("ScenarioWorld")->GetEntity().World(), &*Scenario);
    Scenario->Destroy();
    EXPECT_FALSE(WorldProvider::HasScenarioWorld());
    EXPECT_THROW(WorldProvider::ScenarioWorld(), Error);
}

TEST_F(SceneEntities, ChunkIterateWalksOneSliceOfAFilter) {
    const Filter<PositionComponent> all(*Game);
    const auto slice = [&](int parts, int offset) {
        std::string indices;
        for (Entity entity : ChunkIterate(all, parts, offset))
            indices += std::to_string(entity.Index());
        return indices;
    };
    // An empty filter yields nothing for any part.
    EXPECT_EQ(slice(2, 1), "");
    for (int i = 0; i < 9; ++i)
        NewEntityAt({});
    // Nine entities in four parts make slices of three. Offset 5 wraps round to part 1, which
    // holds 3 to 5; part 3 would start at 9 and is empty. Eight parts make slices of two, so part
    // 7 would start at 14. With more parts than entities, the whole filter comes back.
    EXPECT_EQ(slice(4, 5), "345");
    EXPECT_EQ(slice(4, 3), "");
    EXPECT_EQ(slice(8, 7), "");
    EXPECT_EQ(slice(10, 3), "012345678");
}

} // namespace
} // namespace dravelund
