#include "gameplay/world_offers.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"

#include <gtest/gtest.h>

namespace dravelund {
namespace {

// What an entity's objects ask for is the run of the list that runs its world, and nothing once no list does.
TEST(WorldOffers, ComeFromTheListThatRunsTheWorldWhileItLasts) {
    EcsWorld world;
    RunWorlds run;
    const Entity hero = world.NewEntity();
    run.SetHero(hero);
    EXPECT_EQ(HeroOf(world), Entity());
    {
        SystemList systems(world);
        systems.Inject(run);
        systems.Init();
        EXPECT_EQ(HeroOf(world), hero);
        EXPECT_EQ(&OfferedTo<const RunWorlds>(world), &run);
        EXPECT_EQ(TryOfferedTo<TimeTracker>(world), nullptr);
        EXPECT_THROW(OfferedTo<TimeTracker>(world), Error);
        EXPECT_EQ(HeroOf(EcsWorld()), Entity()); // Another world, run by no list.
    }
    EXPECT_EQ(HeroOf(world), Entity());
}

} // namespace
} // namespace dravelund
