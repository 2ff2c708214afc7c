/*
 * Drives the developer's cheat keys through a running stage and reads the result off the hero, the
 * enemy count and the log. SetUp binds the keys in the loaded world data itself, which the stage
 * reads too, and TearDown puts the shipped values back. Press is how a test reaches a cheat, so
 * the bindings must be in place before it.
 */
#include "core/ecs/world_provider.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "scenario/world_data.h"
#include "support/stage_test.h"

namespace dravelund {
namespace {

// The shipped world data, with the developer's keys bound for the test.
class Cheats : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        StartStage();
        CheatData& cheats = Content::Load<WorldData>("scenarios/registry/world")->CheatData;
        // A copy, taken before the lines below write through the reference. It is what TearDown
        // restores and what the test of the shipped bindings reads.
        _shipped = cheats;
        cheats.LevelUpKeyCode = KeyCode::L;
        cheats.InstaDeathKeyCode = KeyCode::I;
        cheats.SpawnDemonsKeyCode = KeyCode::D;
        cheats.DefaultSpawnAmount = 3;
        cheats.LevelsGainAmount = 2;
        cheats.Demons = {Content::Load<EnemyData>("stage/post")};
    }
    void TearDown() override {
        Content::Load<WorldData>("scenarios/registry/world")->CheatData = _shipped;
        StageTest::TearDown();
    }
    // Down in one frame, up in the next.
    void Press(KeyCode key) {
        // The release needs a frame of its own, so that the key is up again before the next press.
        Input::Inject(platform::KeyEvent{key, true});
        RunFrames();
        Input::Inject(platform::KeyEvent{key, false});
        RunFrames(3);
    }

    CheatData _shipped;
};

TEST_F(Cheats, AreUnboundInTheShippedWorld) {
    const CheatData& shipped = _shipped;
    for (const KeyCode key : {shipped.LevelUpKeyCode, shipped.AddKeyCode, shipped.InstaDeathKeyCode,
                              shipped.SpawnAnyEnemyKeyCode, shipped.CardsDeckKeyCode, shipped.SpawnExperienceKeyCode})
        EXPECT_EQ(key, KeyCode::None);
}

TEST_F(Cheats, LevelTheHeroSpawnEnemiesOutOfViewAndKill) {
    const int level = Hero().Get<ExperienceComponent>().CurrentLevel;
    Press(KeyCode::L);
    // One press gives LevelsGainAmount levels, set to 2 above, so a hero at level 1 would come to
    // 3.
    EXPECT_EQ(Hero().Get<ExperienceComponent>().CurrentLevel, level + 2);
    Press(KeyCode::D);
    EXPECT_EQ(CountOf("post"), 3);
    Press(KeyCode::I);
    RunSeconds(1);
    EXPECT_THAT(Logged(LogLevel::Log), testing::Contains(testing::HasSubstr("Hero Died")));
}

// A key bound to a list that is left empty says so, instead of doing nothing in silence.
TEST_F(Cheats, AnEmptyListOfEnemiesIsAnError) {
    Content::Load<WorldData>("scenarios/registry/world")->CheatData.Demons.clear();
    Press(KeyCode::D);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Collection is empty")));
    EXPECT_EQ(CountOf("post"), 0);
}

} // namespace
} // namespace dravelund
