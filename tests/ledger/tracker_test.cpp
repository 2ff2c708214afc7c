#include "core/ecs/world_provider.h"
#include "engine/ecs/filter.h"
#include "engine/scene/scenes.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "support/stage_test.h"

namespace dravelund {
namespace {

class Tracker : public StageTest {
protected:
    static GameProgressionData& Progression() { return GameProgressionTracker::GetInstance().GameProgression; }
};

TEST_F(Tracker, ThereIsOneAtATime) {
    Launch();
    GameProgressionTracker::CreateTracker();
    EXPECT_EQ(ErrorOf(GameProgressionTracker::CreateTracker), "GameProgressionTracker already exists,");
    EXPECT_THAT(Progression().GetMapVariantCounter(), testing::AnyOf(0, 1));
    EXPECT_EQ(Progression().Hll(), "") << "the heat leaderboard posts what it builds from the heat level";
    GameProgressionTracker::DeleteTracker();
    EXPECT_TRUE(GameProgressionTracker::Exists()) << "until the end of the frame";
    RunFrames();
    EXPECT_EQ(ErrorOf(GameProgressionTracker::DeleteTracker), "Game Progression Tracker doesn't exist");
}

TEST_F(Tracker, LivesComeWithTheirTagAndTheSceneMayStartAgainWithoutLosingTheRun) {
    StartStage();
    const int variant = Progression().GetMapVariantCounter();
    Hero().Set(LivesComponent{2});
    GoToNextStage();
    RunFrames(2);
    EXPECT_EQ(Hero().Get<LivesComponent>().Lives, 2);
    EXPECT_TRUE(Hero().Has<AppliedAdditionalLiveAbilityTag>()) << "the extra life is not offered again";

    Hero().Set(LivesComponent{0});
    GoToNextStage();
    RunFrames(2);
    EXPECT_EQ(Hero().Get<LivesComponent>().Lives, 0);
    EXPECT_FALSE(Hero().Has<AppliedAdditionalLiveAbilityTag>());
    EXPECT_EQ(Progression().GetMapVariantCounter(), variant + 2);

    const GameProgressionTracker* tracker = &GameProgressionTracker::GetInstance();
    const Entity before = Hero();
    Scenes::Load("scenes/game");
    RunUntil([&] { return before.IsDead() && Hero().IsAlive(); });
    EXPECT_EQ(&GameProgressionTracker::GetInstance(), tracker);
    EXPECT_EQ(Progression().GetStageIndex(), 2);
}

TEST_F(Tracker, TheAtomicBombWaitsAWholeCooldownIntoEachNewStage) {
    StartStage();
    Give("abilities/atomic_bomb/level1");
    GoToNextStage();
    Hero().Del<AbilityUsageDisabledTag>();
    NewEnemy("post");
    RunSeconds(1);
    const auto bombs = [] {
        return std::ranges::count_if(
            Filter<ProjectileComponent, DamageComponent>(WorldProvider::GameWorld()).Entities(),
            [](Entity shot) { return shot.Get<DamageComponent>().Damage == 60; });
    };
    EXPECT_EQ(bombs(), 0) << "a bomb fell as the stage began";
}

} // namespace
} // namespace dravelund
