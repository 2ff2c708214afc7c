/*
 * Marks entities with DestroyEntityEvent, runs frames and checks what the destruction update
 * leaves behind. The fixture ties entities to tokens from one pool, so Pool.Available() shows
 * whether and when a token came back. Pool returns come before the destroy callbacks, and the
 * entities still live while those callbacks run. The other tests cover hierarchy upkeep, errors
 * thrown midway and marks that are set late or survive a failed update.
 */
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/ref_component.h"
#include "core/events/globals.h"
#include "core/utils/pool_container.h"
#include "engine/scene/game_object.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;

struct Token : IPoolObject {
    bool IsAlive() const override { return true; }
    void OnExitPool() override {}
    void OnEnterPool() override {
        // Throwing here makes the return to the pool itself fail, after the token was handed out
        // normally.
        if (IsFaulty) throw Error("Bad return");
    }
    void DestroySelf() override {}

    bool IsFaulty = false;
};

class Destruction : public EcsTest {
protected:
    // The pool member is initialised before this body runs, so it can be set up here.
    Destruction() {
        Pool.Initialize([] { return std::make_shared<Token>(); }, 1);
    }

    // IsFaulty is set only after Get, so a faulty token fails on its way back and not earlier.
    Entity NewPooled(Entity parent = {}, bool isFaulty = false) {
        const Entity entity = NewEntityAt({});
        const auto token = std::static_pointer_cast<Token>(Pool.Get());
        token->IsFaulty = isFaulty;
        entity.Set(RefComponent<IPoolObject>{token});
        entity.Set(ReturnToPullOnEntityDestructionComponent{Pool});
        if (!parent.IsNull()) SetParent(entity, parent);
        return entity;
    }

    PoolContainer& Pool = GameObject::Create("Pool").AddComponent<PoolContainer>();
};

// Four entities hold four tokens, so 4 in a callback means that the whole tree has returned its
// objects by then.
TEST_F(Destruction, ATreeGoesInOneUpdateWithItsObjectsBeforeItsCallbacks) {
    StartGameWorld();
    const Entity root = NewPooled();
    const Entity grandchild = NewPooled(NewPooled(root));
    const Ref<GameObject> view = GameObject::Create("View");
    const Entity viewer = NewPooled(root);
    viewer.Set(RefComponent<GameObject>{view});
    viewer.Get<DestroyGameObjectOnEntityDestructionTag>();

    std::vector<int> pooledAtCallback;
    // The -1 would show up if the root were already dead, so the expected pair also proves that
    // entities outlive the callbacks.
    const auto note = [&] { pooledAtCallback.push_back(root.IsAlive() ? Pool.Available() : -1); };
    OnDestroyCallback& callbacks = grandchild.Get<OnDestroyCallback>();
    callbacks.AddCallback(note);
    callbacks.AddCallback(this, note);
    callbacks.RemoveCallback(callbacks.AddCallback(note));

    // The root is marked twice, by a delayed event and directly, yet each remaining callback runs
    // once.
    Globals<DestroyEntityEvent>::PublishDelayed(root);
    root.Get<DestroyEntityEvent>();
    RunFrames();
    EXPECT_EQ(Game->EntityCount(), 0);
    EXPECT_THAT(pooledAtCallback, ElementsAre(4, 4));
    EXPECT_FALSE(view);
}

TEST_F(Destruction, AChildLeavesItsParentWhenDestroyedOrMoved) {
    StartGameWorld();
    const Entity parent = NewEntityAt({});
    const Entity doomed = EntityFactory::CreateChildColliderEntity(parent, 1, RLayer::ProjectileLayer);
    const Entity kept = EntityFactory::CreateChildColliderEntity(parent, 1, RLayer::ProjectileLayer);
    const Entity moved = NewPooled(parent);
    SetParent(moved, kept);
    doomed.Get<DestroyEntityEvent>();
    RunFrames();
    EXPECT_THAT(parent.Get<ParentComponent>().Children, ElementsAre(kept));
    EXPECT_THAT(parent.Get<CollisionContainer>().ChildColliders, ElementsAre(kept));
    // moved hangs under kept, which hangs under parent, so this call would close a cycle and has
    // to be refused.
    EXPECT_THROW(SetParent(parent, moved), Error);

    // Destroyed directly, without the event, so RemoveParent has to cope with a parent that is
    // already dead.
    kept.Destroy();
    RunFrames();
    RemoveParent(moved);
    EXPECT_FALSE(moved.Has<ChildComponent>());
}

TEST_F(Destruction, AFailingReturnOrCallbackHoldsUpNothingElse) {
    StartGameWorld();
    int calls = 0;
    for (Entity entity : {NewPooled(), NewPooled({}, true), NewPooled()}) {
        entity.Get<OnDestroyCallback>().AddCallback([&] {
            // Only the first of six calls throws. The second callback of that same entity must
            // still run to reach 6.
            if (++calls == 1) throw Error("Bad callback");
        });
        entity.Get<OnDestroyCallback>().AddCallback([&] { ++calls; });
        entity.Get<DestroyEntityEvent>();
    }
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Bad return", "Bad callback"));
    EXPECT_EQ(calls, 6);
    // Three tokens went out and the one that threw is not available again, though its entity is
    // gone like the others.
    EXPECT_EQ(Pool.Available(), 2);
    EXPECT_EQ(Game->EntityCount(), 0);
}

TEST_F(Destruction, AnEntityMarkedByACallbackSkipsTheEarlierSteps) {
    StartGameWorld();
    const Entity late = NewPooled();
    const Entity first = NewEntityAt({});
    // By the time this callback marks late, the pool step has passed: late dies in the same update
    // but its token stays out.
    first.Get<OnDestroyCallback>().AddCallback([late] { late.Get<DestroyEntityEvent>(); });
    first.Get<DestroyEntityEvent>();
    RunFrames();
    EXPECT_TRUE(late.IsDead());
    EXPECT_EQ(Pool.Available(), 0);
}

TEST_F(Destruction, AMarkOutlastsAFailedUpdate) {
    struct FailsOnce : System {
        void Run() override {
            // exchange yields the old value, so the first run throws and later ones pass. The mark
            // must still be there in the second frame.
            if (!std::exchange(HasFailed, true)) throw Error("Bad system");
        }
        bool HasFailed = false;
    };
    StartGameWorld([](SystemList& systems) { systems.Add<FailsOnce>(); });
    const Entity entity = NewEntityAt({});
    entity.Get<DestroyEntityEvent>();
    RunFrames(2);
    EXPECT_THAT(TakeErrors(), ElementsAre("Bad system"));
    EXPECT_TRUE(entity.IsDead());
}

} // namespace
} // namespace dravelund
