#include "core/utils/pool_container.h"
#include "core/utils/pool_game_object.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

class Pools : public AppTest {
protected:
    Pools() {
        Pool.Initialize(
            [this] { return Made.emplace_back(std::make_shared<PoolGameObject>(GameObject::Create("Bat"))); }, 2);
    }

    PoolContainer& Pool = GameObject::Create("Pool").AddComponent<PoolContainer>();
    std::vector<std::shared_ptr<PoolGameObject>> Made;
};

TEST_F(Pools, HandOutInOrderAndCountOnlyLaterGrowth) {
    Pool.Put(Pool.Get());
    EXPECT_FALSE(Made[0]->GameObject->ActiveSelf());
    EXPECT_EQ(Pool.Get(), Made[1]);
    EXPECT_EQ(Pool.Get(), Made[0]);
    EXPECT_TRUE(Made[0]->GameObject->ActiveSelf());
    EXPECT_EQ(Pool.Allocated(), 0);
    Pool.Get();
    EXPECT_EQ(Pool.Allocated(), 2);
    EXPECT_EQ(Pool.Available(), 1);
}

TEST_F(Pools, DeadObjectsAreNeverHandedOut) {
    const auto taken = Pool.Get();
    for (const auto& object : Made)
        object->DestroySelf();
    RunFrames();
    Pool.Put(taken);
    EXPECT_EQ(Pool.Allocated(), -1);
    EXPECT_TRUE(Pool.Get()->IsAlive());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Pool object is missing. Trying again"));
}

TEST_F(Pools, ScaleZeroKeepsTheObjectActiveAndRestoresItsFirstScale) {
    GameObject& object = GameObject::Create("Spark");
    object.GetTransform().SetLocalScale(2);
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

} // namespace
} // namespace dravelund
