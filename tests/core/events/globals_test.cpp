/*
 * Publishes events at once or delayed and checks when, where and with what value they arrive.
 * Delayed calls wait in storage shared by the worlds until the GlobalsInvoker of the target's
 * world runs. The fixture therefore gives two worlds separate system lists, which the tests run or
 * destroy one at a time.
 */
#include "core/events/globals.h"

#include "core/events/globals_invoker.h"
#include "engine/base/live_counts.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;

struct CoinsEvent {
    int Amount = 0;
};
struct KeepTag {};
// Delayed in one test only, so its storage is first needed there.
struct RareEvent {};
using Coins = Globals<CoinsEvent>;

class EventBus : public EcsTest {
protected:
    EventBus() {
        GameSystems.Add<GlobalsInvoker>().Init();
        GuiSystems.Add<GlobalsInvoker>().Init();
    }

    static Entity NewTarget(EcsWorld& world) {
        const Entity entity = world.NewEntity();
        entity.Get<KeepTag>();
        return entity;
    }

    static std::vector<int> Amounts(EcsWorld& world) {
        std::vector<int> amounts;
        for (auto [entity, coins] : Filter<CoinsEvent>(world))
            amounts.push_back(coins.Amount);
        return amounts;
    }

    SystemList GameSystems{*Game};
    SystemList GuiSystems{*Gui};
    Entity Target = NewTarget(*Game);
};

TEST_F(EventBus, PublishingAtOnceOverwritesOrAccumulates) {
    Coins::Publish(Target, {1});
    Coins::Publish(Target, {2});
    Coins::RefPublish(Target).Amount += 5;
    Coins::Publish(*Game, {3});
    // The second Publish replaces the 1, RefPublish adds 5 to the 2, and publishing to the world
    // creates a separate event.
    EXPECT_THAT(Amounts(*Game), ElementsAre(7, 3));
}

TEST_F(EventBus, DelayedEventsArriveOnceInOrderAndOnlyWhenTheirOwnWorldUpdates) {
    // Equal events sent to a world are not merged: both 4s arrive.
    for (int amount : {4, 4, 1})
        Coins::PublishDelayed(*Game, {amount});
    Coins::PublishDelayed(Target, {8});
    Coins::PublishDelayed(NewTarget(*Gui), {9});
    GuiSystems.Run();
    EXPECT_THAT(Amounts(*Gui), ElementsAre(9));
    EXPECT_THAT(Amounts(*Game), ElementsAre());
    GameSystems.Run();
    // The second run must not deliver anything again.
    GameSystems.Run();
    EXPECT_THAT(Amounts(*Game), ElementsAre(4, 4, 1, 8));
}

TEST_F(EventBus, ADelayedValueIsOnePerEntityAndFrame) {
    Coins::RefPublishDelayed(Target).Amount += 100;
    // Replaces the waiting 100 with 1, on the same value that RefPublishDelayed hands out.
    Coins::PublishDelayed(Target, {1});
    CoinsEvent& waiting = Coins::RefPublishDelayed(Target);
    // A thousand more waiting values make the storage grow, and the reference taken above must
    // stay valid through it.
    for (int i = 0; i < 1000; ++i)
        Coins::PublishDelayed(NewTarget(*Game));
    waiting.Amount += 5;
    GameSystems.Run();
    EXPECT_EQ(Target.Get<CoinsEvent>().Amount, 6);

    Coins::RefPublishDelayed(Target).Amount += 2;
    GameSystems.Run();
    // A delivered value is not a starting point for the next: counting begins at 0 and 2 replaces
    // the 6 still on the entity.
    EXPECT_EQ(Target.Get<CoinsEvent>().Amount, 2);
}

TEST_F(EventBus, WhatWasMeantForADeadEntityDoesNotReachItsSuccessor) {
    Coins::PublishDelayed(Target, {1});
    Coins::DelDelayed(Target);
    Target.Destroy();
    // Delaying for a dead entity is accepted and simply never delivered, whereas a null entity
    // throws.
    Coins::RefPublishDelayed(Target).Amount += 2;
    const Entity successor = NewTarget(*Game);
    // The removal was queued for the destroyed target and must not pass to an entity created after
    // it.
    EXPECT_FALSE(Coins::DelDelayedExists(successor));
    Coins::RefPublishDelayed(successor).Amount += 10;
    GameSystems.Run();
    EXPECT_THAT(Amounts(*Game), ElementsAre(10));
    EXPECT_THROW(Coins::PublishDelayed(Entity()), Error);
}

TEST_F(EventBus, ARemovalBeatsAValueOfTheSameFrame) {
    // Queued before the value, yet the removal still wins, and it is used up by the run.
    Coins::DelDelayed(Target);
    Coins::PublishDelayed(Target, {1});
    EXPECT_TRUE(Coins::DelDelayedExists(Target));
    GameSystems.Run();
    EXPECT_FALSE(Target.Has<CoinsEvent>());
    EXPECT_FALSE(Coins::DelDelayedExists(Target));
}

TEST_F(EventBus, TheFirstWorldToEndDropsEverythingAndTheBusStartsAfresh) {
    Coins::PublishDelayed(*Game, {1});
    // Ending the Gui world also discards the 1 waiting for Game, while what is published
    // afterwards arrives normally.
    GuiSystems.Destroy();
    Coins::PublishDelayed(*Game, {2});
    GameSystems.Run();
    EXPECT_THAT(Amounts(*Game), ElementsAre(2));
}

// The state of every type that may be delayed is made with the first world, and what a type holds for its delayed
// calls goes with the first world to end: a long session that meets a rare event late holds no more for it.
TEST_F(EventBus, WhatTheDelayedEventsHoldGoesWithTheFirstWorldToEnd) {
    // Taken before the first delayed call, so that what those calls hold counts as growth.
    const std::size_t owners = LiveOwnerCount();
    Coins::PublishDelayed(*Game, {1});
    Globals<RareEvent>::PublishDelayed(*Game);
    GameSystems.Run();
    EXPECT_EQ(Filter<RareEvent>(*Game).Count(), 1);
    {
        EcsWorld world;
        SystemList systems(world);
        systems.Add<GlobalsInvoker>().Init();
        // This extra world is the first to end. Its end alone must release the storage, as Game is
        // still running.
        systems.Destroy();
    }
    EXPECT_EQ(LiveOwnerCount(), owners);
}

} // namespace
} // namespace dravelund
