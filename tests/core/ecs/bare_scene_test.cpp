/*
 * Loads a small scene from YAML, launches its balls at random speeds and follows them through the
 * frames. Play sets everything up anew, so one test can call it several times. Track reads
 * positions from the game objects, not the entities, so the checks also cover the way from one to
 * the other.
 */
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/game_entity.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "engine/base/random.h"
#include "engine/scene/scenes.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

// Balls fly to the right between two walls, and bounce if they start close to one.
// A zone in the middle catches those that fly low enough.
constexpr std::string_view Field = R"(
wall:
  components:
    - GameEntity: {}
    - TransformComponentProvider: {}
    - StaticObstacleComponentProvider: {colliderSettings: {width: 2, height: 50}}
ball:
  components:
    - GameEntity: {}
    - TransformComponentProvider: {}
    - ColliderPack: {colliders: [{radius: 0.3}, {radius: 0.2, offset: [0, 0.3]}]}
scene:
  components:
    - WorldProvider: {}
  children:
    Left: {like: wall, position: [-5, 0]}
    Right: {like: wall, position: [5, 0]}
    Zone:
      components:
        - GameEntity: {}
        - TransformComponentProvider: {}
        - ColliderPack: {colliders: [{radius: 1, layer: ProjectileLayer}]}
        - GZoneEntityComponent: {zone: .}
    Balls:
      children:
        Low: {like: ball, position: [3.8, 0.5]}
        High: {like: ball, position: [3.8, 3]}
        Higher: {like: ball, position: [-2, 4]}
)";

class BareScene : public EcsTest {
protected:
    void Play(std::uint64_t seed) {
        RenewWorlds(); // ends an earlier run, as leaving its scene would
        WriteContent("field", Field);
        Scenes::Load("field/scene");
        // Seeded before Launch draws the speeds, so that equal seeds give equal speeds.
        Random::Generator() = RandomGenerator(seed);
        RenewWorlds();
        StartGameWorld();
        RunFrames(2);
        for (const GameObject* ball : Find("Balls")->Children())
            Launch(*ball);
        // The zone meets a ball's child collider, not the ball's own entity, so the event has to
        // go on the parent.
        EntityOf(*Find("Zone")).Get<CollisionListenersContainer>().AddEnterListener(this, [](Entity, Entity collider) {
            collider.Get<ChildComponent>().Parent.Get<DestroyEntityEvent>();
        });
    }

    static void Launch(const GameObject& ball) {
        const Entity entity = EntityOf(ball);
        entity.Set(VelocityComponent{{Random::Range(4.0f, 6.0f), 0}});
        entity.Set(LimitVelocityAgainstObstacleMapComponent{100});
        entity.Set(RefComponent<GameObject>{ball.GetTransform().GetObject()});
        // Takes the game object away with its entity; the first test relies on this when it looks
        // for Low.
        entity.Get<DestroyGameObjectOnEntityDestructionTag>();
        ball.GetComponent<ColliderPack>()->CreateColliders(entity);
    }

    static GameObject* Find(std::string_view path) { return Scenes::Active().Root().Find(path); }
    static Entity EntityOf(const GameObject& object) { return object.GetComponent<GameEntity>()->GetEntity(); }

    // Notes the position before running each frame, so the first entry is the starting point. The
    // path must resolve throughout, so this cannot follow a ball that the zone destroys.
    std::vector<float> Track(std::string_view path, int frames) {
        std::vector<float> xs;
        for (; frames > 0; --frames, RunFrames())
            xs.push_back(Find(path)->GetTransform().Position().x);
        return xs;
    }
};

TEST_F(BareScene, CirclesMoveBounceCollideAndDieWithTheirChildren) {
    Play(1);
    const int entitiesAtFirst = Game->EntityCount();
    const std::vector<float> track = Track("Balls/High", 120);
    EXPECT_THAT(track, testing::Each(testing::AllOf(testing::Gt(-4.5f), testing::Lt(4.5f))));
    // High starts at 3.8 moving right, so it gets here only by bouncing off the right wall. At
    // height 3 its circles pass above the zone, which reaches up to 1; Low, at 0.5, flies into it.
    EXPECT_LT(std::ranges::min(track), -2.5f);
    EXPECT_EQ(Find("Balls/Low"), nullptr);
    // Low's entity and its two child colliders.
    EXPECT_EQ(Game->EntityCount(), entitiesAtFirst - 3);
}

TEST_F(BareScene, OneSeedGivesOneResult) {
    const auto play = [&](std::uint64_t seed) {
        Play(seed);
        return Track("Balls/Higher", 120);
    };
    const std::vector<float> first = play(7);
    EXPECT_NE(play(8), first);
    // The run with seed 8 in between shows that a run leaves nothing behind that changes the next.
    EXPECT_EQ(play(7), first);
}

} // namespace
} // namespace dravelund
