#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/ecs/filter.h"
#include "support/stage_test.h"

namespace dravelund {
namespace {

struct Knock {};

class WorldStartups : public StageTest {
protected:
    static int KnocksIn(EcsWorld& world) { return Filter<Knock>(world).Count(); }
};

// The field and the scenario stand still through a pause, their delayed events kept for later; the run's interface
// goes on, so that the pause screen itself can work.
TEST_F(WorldStartups, APauseHoldsTheFieldAndTheScenarioButNotTheInterface) {
    StartStage();
    TimeTracker::Instance()->PauseGame();
    Globals<Knock>::PublishDelayed(Hero());
    Globals<Knock>::PublishDelayed(WorldProvider::ScenarioWorld());
    Globals<Knock>::PublishDelayed(WorldProvider::GuiWorld());
    RunFrames(3);
    EXPECT_FALSE(Hero().Has<Knock>());
    EXPECT_EQ(KnocksIn(WorldProvider::ScenarioWorld()), 0);
    EXPECT_EQ(KnocksIn(WorldProvider::GuiWorld()), 1);

    TimeTracker::Instance()->UnpauseGame();
    RunFrames(2);
    EXPECT_TRUE(Hero().Has<Knock>());
    EXPECT_EQ(KnocksIn(WorldProvider::ScenarioWorld()), 1);
}

} // namespace
} // namespace dravelund
