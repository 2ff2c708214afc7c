/*
 * Drains a capped entity pool to its limit, then loads another scene and checks that the same pool
 * object works again.
 */
#include "core/ecs/entity_data.h"
#include "core/utils/pool_game_object.h"
#include "engine/scene/scenes.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

class Pebbles : public PoolEntityData<PoolGameObject> {
    Entity CreateEntity() override { return {}; }
    PoolSettings GetPoolSettings() const override {
        return {._poolIncreaseSize = 5, ._maxSize = 10, ._capMaxSize = true};
    }
    std::shared_ptr<IPoolObject> CreatePoolEntity() override {
        return std::make_shared<PoolGameObject>(GameObject::Create("Pebble"));
    }
};

using EntityPools = AppTest;

TEST_F(EntityPools, HoldTheFirstBatchAndTheCapAndStartAfreshInEachScene) {
    Pebbles pebbles;
    // Fifteen is the first batch of 5 plus the cap of 10, so the sixteenth request throws.
    for (int i = 0; i < 15; ++i)
        pebbles.GetPoolElement();
    EXPECT_FALSE(pebbles.CanCreate());
    EXPECT_EQ(ErrorOf([&] { pebbles.GetPoolElement(); }), "Cannot create more entities. Reached pool cap at 10");

    WriteContent("empty", "children: {}");
    Scenes::Load("empty");
    // The pool has to hand out a pebble whose GameObject is alive in the new scene, although it
    // was exhausted before.
    EXPECT_TRUE(pebbles.GetPoolElement()->GameObject);
}

} // namespace
} // namespace dravelund
