/*
 * Checks contacts between circle colliders at each stage: the sorting into a three by three grid
 * of quadrants, the jobs that test projectiles against default colliders, and the listeners and
 * packs built on the result. Most tests place circles with NewCircle, run frames and read the
 * contacts with Touched. To meet, two colliders must share a quadrant as well as overlap. The jobs
 * and the layer matrix are static and have to go when the worlds are renewed.
 */
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/physics/collision_systems.h"
#include "core/ecs/physics/quadrant_system.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Collisions : public EcsTest {
protected:
    Collisions() { StartGameWorld(); }

    Entity NewCircle(Vec2 position, float radius, RLayer layer = RLayer::DefaultLayer) {
        const Entity entity = NewEntityAt(position);
        entity.Get<QuadrantItem>();
        EntityFactory::AddCircleColliderComponent(entity, {.Radius = radius, .Layer = layer});
        return entity;
    }

    // Returns a copy in the container's own order, so the result stays valid over later frames and
    // the tests can compare order too.
    static std::vector<Entity> Touched(Entity entity) {
        const EntitySet& set = entity.Get<CollisionContainer>().ThisFrameCollisions;
        return {set.begin(), set.end()};
    }

    ColliderPack& NewPack() {
        auto& pack = GameObject::Create("Pack").AddComponent<ColliderPack>();
        pack.Colliders().push_back({.Radius = 1, .Offset = {0, 2}, .Layer = RLayer::ProjectileLayer});
        pack.CreateColliders(NewEntityAt({}));
        return pack;
    }

    // '#' for each frame that the pack's collider is on.
    std::string Pulses(const ColliderPack& pack, int frames) {
        std::string pulses;
        // The state is noted before each frame runs, so the first mark shows the pack as it was
        // handed in.
        for (; frames > 0; --frames, RunFrames())
            pulses += pack.ActiveColliders().at(0).Get<ColliderComponent>().Enabled ? '#' : '.';
        return pulses;
    }
};

TEST_F(Collisions, OnlyABigColliderLiesInSeveralQuadrants) {
    // The middle cell runs from -6.5 up to, but not including, 6.5 on both axes, and the outer
    // cells take everything beyond, such as 100.
    EXPECT_EQ(QuadrantSystem::WorldToGrid({-6.5f, 100}), Vec2i(1, 2));
    EXPECT_EQ(QuadrantSystem::WorldToGrid({6.5f, -6.51f}), Vec2i(2, 0));
    const Entity small = NewCircle({6, 0}, 6.49f);
    const Entity big = NewCircle({6, 1}, 6.5f);
    RunFrames();
    // A quadrant's bit is its column plus three times its row, so the centre is bit 4. With a
    // radius under 6.5 only the circle's centre counts, although this one reaches to x = 12.49.
    EXPECT_EQ(small.Get<QuadrantItem>().QuadrantKeys, 0b000'010'000);
    // Reaches to 12.5 on the right and 7.5 at the top, which adds bits 5 and 7 to its own bit 4.
    // The diagonal bit 8 stays clear.
    EXPECT_EQ(big.Get<QuadrantItem>().QuadrantKeys, 0b010'110'000);
    EXPECT_THAT(QuadrantSystem::GetAllEntitiesInQuadrant(Filter<QuadrantItem>(*Game), 5), ElementsAre(big));
    const QuadrantItem items[] = {small.Get<QuadrantItem>(), big.Get<QuadrantItem>(), {0b111'111'111}};
    // Index 3 has no item and must be skipped.
    const auto itemAt = [&](int index) { return index == 3 ? nullptr : &items[index]; };
    EXPECT_THAT(QuadrantSystem::GetAllEntitiesInQuadrant(4, itemAt, 5), ElementsAre(1, 2));
    EXPECT_TRUE(QuadrantItemExtension::At(items[1], 7));
    EXPECT_FALSE(QuadrantItemExtension::At(items[0], 7));
}

TEST_F(Collisions, OnlyAProjectileLearnsOfAnEnabledDefaultColliderThatOverlapsIt) {
    const Entity shot = NewCircle({}, 1, RLayer::ProjectileLayer);
    // Just inside the reach of 1 + 1; the circle at exactly 2 below does not count as touching.
    const Entity hit = NewCircle({1.999f, 0}, 1);
    // The component's offset must play no part in the test: with it this circle would be far out
    // of reach.
    hit.Get<ColliderComponent>().Offset = {50, 0};
    NewCircle({2, 0}, 1);
    NewCircle({}, 1, RLayer::ProjectileLayer);
    NewCircle({}, 1).Get<ColliderComponent>().Enabled = false;
    RunFrames(5);
    EXPECT_THAT(Touched(shot), ElementsAre(hit));
    EXPECT_THAT(Touched(hit), IsEmpty());
    EXPECT_TRUE(shot.Get<CollisionContainer>().OnTriggerStayCollisions.IsEmpty());
}

// Each enabled collider is listed in every quadrant it lies in: a projectile on the tested side, a default collider on
// the side it may hit.
TEST_F(Collisions, TheLayerSplitListsEnabledCollidersByQuadrantAndSide) {
    using enum RLayer;
    const ColliderComponent colliders[] = {{.Layer = ProjectileLayer, .Enabled = true},
                                           {.Layer = DefaultLayer, .Enabled = true},
                                           {.Layer = DefaultLayer, .Enabled = false},
                                           {.Layer = ProjectileLayer, .Enabled = true}};
    const QuadrantItem items[] = {{0b000'000'011}, {0b000'000'010}, {0b000'000'011}, {0b100'000'000}};
    const auto table = QuadrantSystem::FilterByHitLayers(
        4, [&](int index) { return &items[index]; },
        [&](int index) -> const ColliderComponent& { return colliders[index]; }, ProjectileLayer);
    // The table is indexed by quadrant and then by side, 0 for the tested collider and 1 for what
    // it may hit. Collider 0 has bits 0 and 1 and so appears in both quadrants; collider 2 has bit
    // 0 as well but is disabled, which leaves the other side of quadrant 0 empty.
    EXPECT_THAT(table[0][0], ElementsAre(0));
    EXPECT_THAT(table[0][1], IsEmpty());
    EXPECT_THAT(table[1][0], ElementsAre(0));
    EXPECT_THAT(table[1][1], ElementsAre(1));
    EXPECT_THAT(table[8][0], ElementsAre(3));
    EXPECT_THAT(QuadrantSystem::FilterByHitLayers(
                    4, [&](int index) { return &items[index]; },
                    [&](int index) -> const ColliderComponent& { return colliders[index]; }, DefaultLayer)[1][1],
                IsEmpty())
        << "a default collider meets nothing";
}

// The layers' matrix lives with the physics of a world: while it runs only a projectile meets a default collider, and
// once its systems are gone nothing meets.
TEST_F(Collisions, LayersMeetOnlyWhileAWorldsPhysicsRuns) {
    using enum RLayer;
    const std::pair<RLayer, RLayer> pairs[] = {{ProjectileLayer, DefaultLayer},
                                               {DefaultLayer, ProjectileLayer},
                                               {DefaultLayer, DefaultLayer},
                                               {ProjectileLayer, ProjectileLayer}};
    // Only the first pair meets. The order matters: the same two layers the other way round do
    // not.
    for (int index = 0; const auto [tested, other] : pairs)
        EXPECT_EQ(RPhysicsLayers::DoLayersCollide(tested, other), index++ == 0) << index;
    RenewWorlds();
    for (const auto [tested, other] : pairs)
        EXPECT_FALSE(RPhysicsLayers::DoLayersCollide(tested, other));
}

// Only a container that a frame filled is emptied in the next; one that went meanwhile is left alone.
TEST_F(Collisions, AContactLastsAsLongAsTheOverlapAndGoesWithEitherEntity) {
    const Entity shot = NewCircle({}, 1, RLayer::ProjectileLayer);
    const Entity doomedShot = NewCircle({}, 1, RLayer::ProjectileLayer);
    const Entity enemy = NewCircle({1, 0}, 1);
    const Entity doomedEnemy = NewCircle({-1, 0}, 1);
    RunFrames();
    EXPECT_THAT(Touched(shot), ElementsAre(enemy, doomedEnemy));
    // Both go after a frame in which they touched, so the next frame finds a filled container
    // whose entity is dead, and a contact in shot's container that must disappear.
    doomedShot.Destroy();
    doomedEnemy.Destroy();
    RunFrames();
    EXPECT_THAT(Touched(shot), ElementsAre(enemy));
    enemy.Set(PositionComponent({5, 0}));
    RunFrames();
    EXPECT_THAT(Touched(shot), IsEmpty());
    enemy.Set(PositionComponent({1, 0}));
    RunFrames();
    EXPECT_THAT(Touched(shot), ElementsAre(enemy));
}

// The centre quadrant holds shots from the start; the far corner's only enemy there meets none.
TEST_F(Collisions, AQuadrantGetsAJobOnlyWithCollidersOfBothSidesAndTheJobsAreReused) {
    const Entity shot = NewCircle({}, 1, RLayer::ProjectileLayer);
    const Entity lonelyShot = NewCircle({20, 20}, 1, RLayer::ProjectileLayer);
    NewCircle({-20, -20}, 1);
    // Removed so that finding a container later proves that a job added it.
    shot.Del<CollisionContainer>();
    lonelyShot.Del<CollisionContainer>();
    RunFrames(5);
    // The shots lie in the centre and the upper right corner, the enemy in the lower left, so no
    // quadrant holds both sides.
    EXPECT_THAT(CollisionSystem::Jobs, IsEmpty());
    EXPECT_FALSE(shot.Has<CollisionContainer>());

    // Shares the centre quadrant with shot but is 5 away, out of the reach of 2: enough for a job,
    // not for a contact.
    const Entity enemy = NewCircle({5, 0}, 1);
    RunFrames(5);
    ASSERT_EQ(CollisionSystem::Jobs.size(), 1u);
    EXPECT_THAT(CollisionSystem::Jobs[0]->CollisionContainers, ElementsAre(shot));
    EXPECT_TRUE(shot.Has<CollisionContainer>()) << "a shot that touched nothing still gets its container";
    EXPECT_FALSE(lonelyShot.Has<CollisionContainer>());

    // Gives lonelyShot's quadrant its other side, and with it a second job.
    NewCircle({20, 20}, 1);
    enemy.Set(PositionComponent({1, 0}));
    RunFrames(5);
    ASSERT_EQ(CollisionSystem::Jobs.size(), 2u);
    EXPECT_THAT(Touched(shot), ElementsAre(enemy));
    // No job may still be running once its frame is over.
    EXPECT_FALSE(CollisionSystem::Jobs[0]->IsRunning);
    RenewWorlds();
    EXPECT_THAT(CollisionSystem::Jobs, IsEmpty());
}

// The main side's buffers grow by steps when they must, and never shrink; the other side's keep their first length.
TEST_F(Collisions, AJobsBuffersGrowByTwentyFiveOrToWhatIsNeeded) {
    // A buffer starts at 50 and grows by 25 or to the count, whichever is more: 60 shots need 75,
    // and 80 need 100. For 260 a step to 125 would not do, so the length becomes 260.
    const struct {
        int Shots;
        std::size_t Length;
    } steps[] = {{10, 50}, {60, 75}, {80, 100}, {30, 100}, {260, 260}};
    // Each step's shots are sorted into their quadrant at once, so that the main side grows in one frame.
    const auto newShot = [&] {
        const Entity shot = NewCircle({}, 0.5f, RLayer::ProjectileLayer);
        shot.Get<QuadrantItem>().QuadrantKeys = 1 << QuadrantSystem::WorldToQuadrantIndex({});
        return shot;
    };
    NewCircle({}, 1);
    std::vector<Entity> shots;
    for (const auto [count, length] : steps) {
        while (std::ssize(shots) < count)
            shots.push_back(newShot());
        // Falls from 80 shots to 30, to show that the buffers keep their length of 100.
        for (; std::ssize(shots) > count; shots.pop_back())
            shots.back().Destroy();
        RunFrames(5);
        ASSERT_EQ(CollisionSystem::Jobs.size(), 1u);
        const JobData& job = *CollisionSystem::Jobs[0];
        EXPECT_EQ(job.PositionsM.size(), length) << count;
        EXPECT_EQ(job.CollidersM.size(), length) << count;
        // There is a single enemy, so this side never has to grow.
        EXPECT_EQ(job.PositionsC.size(), 50u) << count;
        EXPECT_EQ(job.EntitiesC.size(), 50u) << count;
        EXPECT_GE(job.CollisionHashmapM.Capacity(), std::max(50, count)) << count;
        EXPECT_EQ(Touched(shots.back()).size(), 1u) << count;
    }
}

TEST_F(Collisions, AParentHearsOfAContactOnceHoweverManyChildrenMakeIt) {
    const Entity shot = NewEntityAt({});
    // Both children overlap the enemy at once.
    for (float x : {-0.5f, 0.5f})
        EntityFactory::CreateChildColliderEntity(shot, 1, RLayer::ProjectileLayer, {x, 0});
    const Entity enemy = NewCircle({}, 1);
    std::string heard;
    auto& listeners = shot.Get<CollisionListenersContainer>();
    listeners.AddEnterListener(this,
                               [&](Entity self, Entity other) { heard += self == shot && other == enemy ? "E" : "?"; });
    listeners.AddStayListener(this, [&] { heard += 's'; });
    listeners.AddExitListener(this, [&] { heard += 'X'; });
    const auto step = [&] {
        RunFrames();
        // Hands over what was heard and empties it, so each step shows one frame alone.
        return std::exchange(heard, "");
    };

    // The frame that brings the enter call brings the first stay call too.
    EXPECT_EQ(step(), "Es");
    EXPECT_EQ(step(), "s");
    enemy.Set(PositionComponent({4, 0}));
    EXPECT_EQ(step(), "X");
    enemy.Set(PositionComponent({1, 0}));
    EXPECT_EQ(step(), "Es");
    // With its memory of the contact gone, the parent takes the lasting overlap for a new one and
    // hears an enter without an exit.
    shot.Get<CollisionContainer>().Clear();
    EXPECT_EQ(step(), "Es");
    enemy.Destroy();
    // An enemy that is destroyed while touching causes no exit call.
    EXPECT_EQ(step(), "");
}

TEST_F(Collisions, ARemovedStayOrExitListenerHearsNoMoreWhileTheRestGoOn) {
    const Entity shot = NewEntityAt({});
    EntityFactory::CreateChildColliderEntity(shot, 1, RLayer::ProjectileLayer, {});
    const Entity enemy = NewCircle({}, 1);
    std::string heard;
    auto& listeners = shot.Get<CollisionListenersContainer>();
    Owner other;
    const Subscription stay = listeners.AddStayListener(this, [&] { heard += 's'; });
    listeners.AddStayListener(&other, [&] { heard += 't'; });
    const Subscription exit = listeners.AddExitListener(this, [&] { heard += 'X'; });
    listeners.AddExitListener(&other, [&] { heard += 'Y'; });
    const auto step = [&] {
        RunFrames();
        return std::exchange(heard, "");
    };

    EXPECT_EQ(step(), "st");
    listeners.RemoveStayListener(stay);
    // Removing the same subscription again must do nothing, and above all not take the other
    // owner's listener.
    listeners.RemoveStayListener(stay);
    EXPECT_EQ(step(), "t");
    listeners.RemoveExitListener(exit);
    enemy.Set(PositionComponent({4, 0}));
    EXPECT_EQ(step(), "Y");
}

TEST_F(Collisions, ACrowdOnWorkerThreadsGivesWhatAPlainLoopDoes) {
    std::vector<Entity> shots(300), enemies(2000);
    for (Entity& shot : shots)
        shot = NewCircle(Random::InsideUnitCircle() * 12.0f, 0.7f, RLayer::ProjectileLayer);
    for (Entity& enemy : enemies)
        enemy = NewCircle(Random::InsideUnitCircle() * 12.0f, 0.3f);
    // From a radius of 6.5 a circle lies in several quadrants. These two share more than one, yet
    // the contact must be listed only once.
    shots.push_back(NewCircle({}, 9, RLayer::ProjectileLayer));
    enemies.push_back(NewCircle({}, 7));
    RunFrames(5);

    for (Entity shot : shots) {
        std::vector<Entity> expected;
        for (Entity enemy : enemies) {
            const float reach = shot.Get<ColliderComponent>().Radius + enemy.Get<ColliderComponent>().Radius;
            const Vec2 gap = shot.Get<PositionComponent>().Position() - enemy.Get<PositionComponent>().Position();
            // Smaller circles lie only in the quadrant of their centre, so two that overlap across
            // a border do not meet. The plain loop has to leave such pairs out as well.
            const int shared = shot.Get<QuadrantItem>().QuadrantKeys & enemy.Get<QuadrantItem>().QuadrantKeys;
            if (shared != 0 && SqrLength(gap) < reach * reach) expected.push_back(enemy);
        }
        // Compares order as well: contacts must come in the order in which the enemies were
        // created, whichever thread found them.
        ASSERT_EQ(Touched(shot), expected);
    }
    // Makes sure that the comparison did not run on nearly empty lists.
    EXPECT_GT(Touched(shots.back()).size(), 1000u);
}

TEST_F(Collisions, ThinningStartsWithTheTwentySixthEnemyAndNeverStops) {
    const auto add = [&] {
        const Entity enemy = NewCircle({}, 1);
        enemy.Get<SwitchColliderOverTimeComponent>();
        return enemy;
    };
    const Entity watched = add();
    const auto framesOn = [&] {
        int count = 0;
        for (int frame = 0; frame < 6; ++frame) {
            RunFrames();
            count += watched.Get<ColliderComponent>().Enabled;
        }
        return count;
    };
    for (int i = 1; i < 25; ++i)
        add();
    // With watched that makes 25 enemies, and the collider stays on in every frame.
    EXPECT_EQ(framesOn(), 6);
    const Entity last = add();
    // From the 26th on, a collider is on in one frame of three.
    EXPECT_EQ(framesOn(), 2);
    last.Destroy();
    // Back at 25 enemies, the thinning goes on.
    EXPECT_EQ(framesOn(), 2);
}

TEST_F(Collisions, APackReplacesItsCollidersAndScalesOnlyTheirRadius) {
    ColliderPack& pack = NewPack();
    const Entity first = pack.ActiveColliders().at(0);
    pack.GetTransform().SetLocalPosition({1, 0, 0});
    // The scale of 3 turns the radius of 1 into 3 but leaves the offset at 2. The position is the
    // sum of entity, pack and offset: 10 + 1 + 0 across and 0 + 0 + 2 up.
    pack.CreateColliders(NewEntityAt({10, 0}), 3);
    // An empty entity must leave the colliders just made as they are.
    pack.CreateColliders(Entity());
    ASSERT_EQ(pack.ActiveColliders().size(), 1u);
    EXPECT_THAT(pack.ActiveColliders()[0].Get<PositionComponent>().Position(), IsAt(11, 2));
    EXPECT_EQ(pack.ActiveColliders()[0].Get<ColliderComponent>().Radius, 3);
    RunFrames();
    EXPECT_TRUE(first.IsDead());
}

TEST_F(Collisions, APackPulsesForSixFrames) {
    ColliderPack& pack = NewPack();
    pack.EnableOneFrame();
    // Despite the method's name, the collider stays on for six frames.
    EXPECT_EQ(Pulses(pack, 8), "######..");
    pack.StartRoutine(pack.ColliderOnOffCoroutine(8.5f * Time::Delta(), 6.5f * Time::Delta()));
    // The pulses start nine frames apart, as a wait of 8.5 frames ends on the ninth. The third
    // does not end after six frames: the routine leaves the collider on.
    EXPECT_EQ(Pulses(pack, 30), ".######...######...###########");
}

} // namespace
} // namespace dravelund
