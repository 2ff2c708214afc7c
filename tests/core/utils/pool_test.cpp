/*
 * Checks a pool of game objects, a wrapper that parks a single object, and the generic pool
 * template. The Pools fixture fills its pool with two objects and keeps each one in Made, so that
 * a test can tell which of them it was handed. Objects wait in a queue: what is put back goes
 * behind those already there.
 */
#include "core/utils/generic_pool.h"
#include "core/utils/pool_container.h"
#include "core/utils/pool_game_object.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

class Pools : public AppTest {
protected:
    Pools() {
        // The factory already runs inside this call and appends to Made. That works because
        // members are constructed before the constructor's body, though Made is declared after
        // Pool.
        Pool.Initialize(
            [this] { return Made.emplace_back(std::make_shared<PoolGameObject>(GameObject::Create("Bat"))); }, 2);
    }

    PoolContainer& Pool = GameObject::Create("Pool").AddComponent<PoolContainer>();
    std::vector<std::shared_ptr<PoolGameObject>> Made;
};

TEST_F(Pools, HandOutInOrderAndCountOnlyLaterGrowth) {
    // The first object goes back behind the second, so Made[1] is next in turn.
    Pool.Put(Pool.Get());
    EXPECT_FALSE(Made[0]->GameObject->ActiveSelf());
    EXPECT_EQ(Pool.Get(), Made[1]);
    EXPECT_EQ(Pool.Get(), Made[0]);
    EXPECT_TRUE(Made[0]->GameObject->ActiveSelf());
    EXPECT_EQ(Pool.Allocated(), 0);
    // Both objects are out, so the pool has to grow. It makes two, hands out one and keeps the
    // other; the two from Initialize are not counted as allocated.
    Pool.Get();
    EXPECT_EQ(Pool.Allocated(), 2);
    EXPECT_EQ(Pool.Available(), 1);
}

TEST_F(Pools, DeadObjectsAreNeverHandedOut) {
    const auto taken = Pool.Get();
    for (const auto& object : Made)
        object->DestroySelf();
    RunFrames();
    // An object put back dead is not queued but taken off the count, hence -1.
    Pool.Put(taken);
    EXPECT_EQ(Pool.Allocated(), -1);
    // The other dead object is still waiting in the pool. Get drops it with the one error below,
    // tries again and hands out a new one.
    EXPECT_TRUE(Pool.Get()->IsAlive());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Pool object is missing. Trying again"));
}

TEST_F(Pools, ScaleZeroKeepsTheObjectActiveAndRestoresItsFirstScale) {
    GameObject& object = GameObject::Create("Spark");
    object.GetTransform().SetLocalScale(2);
    // The scale is remembered here, as 2. The 5 set afterwards is lost when the object leaves the
    // pool.
    PoolComponent<PoolContainer> pooled(object, DisableMethod::ScaleZero);
    EXPECT_TRUE(pooled.Component);
    int entries = 0;
    pooled.OnEnterPoolEvent.Subscribe(this, [&] { ++entries; });

    object.GetTransform().SetLocalScale(5);
    pooled.OnEnterPool();
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(object.GetTransform().LocalScale(), Vec3());
    pooled.OnExitPool();
    EXPECT_EQ(object.GetTransform().LocalScale(), Vec3(2));
    EXPECT_EQ(entries, 1);
}

// A pool object that never dies and does nothing on entering or leaving. Its number tells in which
// order it was made.
struct Numbered : IPoolObject {
    explicit Numbered(int number) : Number(number) {}
    bool IsAlive() const override { return true; }
    void OnExitPool() override {}
    void OnEnterPool() override {}
    void DestroySelf() override {}

    int Number;
};

// The waiting objects go round a ring, which must keep their order as it wraps and as it grows.
TEST(GenericPools, HandOutFirstInFirstOutAcrossWrapsAndGrowth) {
    int made = 0;
    GenericPool<Numbered> pool([&] { return std::make_shared<Numbered>(made++); });
    std::vector<int> order;
    // Each round adds five and takes four, so 1, 2 and then 3 objects stay behind while the front
    // of the queue moves on. Fifteen are made and twelve taken, which leaves 12, 13 and 14.
    for (int round = 0; round < 3; ++round) {
        pool.PopulatePool(5);
        for (int taken = 0; taken < 4; ++taken)
            order.push_back(pool.Get()->Number);
    }
    EXPECT_EQ(pool.Count(), 3);
    EXPECT_THAT(order, testing::ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
    for (int number : {12, 13, 14})
        EXPECT_EQ(pool.Get()->Number, number);
    EXPECT_EQ(pool.Get()->Number, 15); // Made anew, once it ran dry.
}

} // namespace
} // namespace dravelund
