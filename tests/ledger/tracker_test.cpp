/*
 * Checks what the run's progression tracker carries from one stage's hero to the next, and that it
 * outlives a reload of the game scene. Every stage has a new hero entity, so what the old one held
 * passes through the tracker's progression data to its successor. Hero() names whichever hero is
 * current, so a test that needs the leaving one keeps its entity before the change.
 */
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "engine/scene/scenes.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/statistics_components.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/hero/book_data.h"
#include "support/stage_test.h"

namespace dravelund {
namespace {

class Tracker : public StageTest {
protected:
    static GameProgressionData& Progression() { return GameProgressionTracker::GetInstance().GameProgression; }
    // The hero is a parameter because the leaving hero and the new one are both looked at.
    static auto& BooksOf(Entity hero) { return *hero.Get<CollectedBooksComponent>().Books; }
    static auto& UsageOf(Entity hero) { return *hero.Get<AbilitiesUsageStatisticsComponent>().AbilityToDamageDict; }
};

TEST_F(Tracker, ThereIsOneAtATime) {
    Launch();
    GameProgressionTracker::CreateTracker();
    EXPECT_EQ(ErrorOf(GameProgressionTracker::CreateTracker), "GameProgressionTracker already exists,");
    // The counter may begin at either value, so tests compare it with its own start and not with a
    // fixed number.
    EXPECT_THAT(Progression().GetMapVariantCounter(), testing::AnyOf(0, 1));
    EXPECT_EQ(Progression().Hll(), "") << "the heat leaderboard posts what it builds from the heat level";
    // Deletion takes effect at the end of the frame. A second deletion is therefore refused only
    // after the frame below has run.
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

    // The tag follows the lives that are carried over: two lives brought it to the new hero, none
    // must leave it off.
    Hero().Set(LivesComponent{0});
    GoToNextStage();
    RunFrames(2);
    EXPECT_EQ(Hero().Get<LivesComponent>().Lives, 0);
    EXPECT_FALSE(Hero().Has<AppliedAdditionalLiveAbilityTag>());
    // Two stage changes move the counter on by two from wherever it began.
    EXPECT_EQ(Progression().GetMapVariantCounter(), variant + 2);

    const GameProgressionTracker* tracker = &GameProgressionTracker::GetInstance();
    const Entity before = Hero();
    Scenes::Load("scenes/game");
    // Both conditions are needed, as the old hero may still be the current one for some frames
    // after the load.
    RunUntil([&] { return before.IsDead() && Hero().IsAlive(); });
    EXPECT_EQ(&GameProgressionTracker::GetInstance(), tracker);
    // The index stays at the second stage change; the reload neither resets it nor counts as a
    // stage.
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
        // The bombs are told from other projectiles by their damage of 60.
        return std::ranges::count_if(
            Filter<ProjectileComponent, DamageComponent>(WorldProvider::GameWorld()).Entities(),
            [](Entity shot) { return shot.Get<DamageComponent>().Damage == 60; });
    };
    EXPECT_EQ(bombs(), 0) << "a bomb fell as the stage began";
}

// The game goes on while the stage map shows: the books, the damage and time by ability and the pick-up range's shares
// are the leaving hero's own lists, which the next stage's hero carries on.
TEST_F(Tracker, WhatTheHeroGainsAfterTheSaveStillReachesTheNextStage) {
    StartStage();
    const Entity leaving = Hero();
    const std::string lance = "ability.ice_lance.name";
    Globals<LoadNextStageEvent>::PublishDelayed(WorldProvider::ScenarioWorld());
    // The index moves on when the progress is saved, while the leaving hero still lives. What is
    // added from here to the swap is what the test is about.
    RunUntil([] { return Progression().GetStageIndex() == 1; });
    const int heldAtSave = UsageOf(leaving).At(lance).OwnedTime;
    // Holding the list itself lets the last check ask whether it is the same list and not an equal
    // copy.
    const SharedList<float> shares = leaving.Get<UpgradedPickUpRangeComponent>().LevelUpgrades;
    const AssetRef<RunBook> book = Content::Load<BookSo>("mind/books/red");
    BooksOf(leaving).push_back(book);
    UsageOf(leaving)["ability.clone.name"].TotalDamageDealt = 40; // as a clone that vanishes credits it

    int heldAtLeaving = 0;
    RunUntil([&] {
        // The value is read again in each frame that the hero lives, since it cannot be read once
        // the entity is dead.
        if (leaving.IsAlive()) heldAtLeaving = UsageOf(leaving).At(lance).OwnedTime;
        return leaving.IsDead() && Hero().IsAlive();
    });
    RunFrames(2);
    ASSERT_GT(heldAtLeaving, heldAtSave) << "the map shows for longer than a tick of the held time";
    // The new hero goes on counting during the two frames, so the time may be larger than at the
    // leaving.
    EXPECT_GE(UsageOf(Hero()).At(lance).OwnedTime, heldAtLeaving);
    EXPECT_EQ(UsageOf(Hero())["ability.clone.name"].TotalDamageDealt, 40);
    EXPECT_THAT(BooksOf(Hero()), testing::ElementsAre(book));
    EXPECT_TRUE(Hero().Get<UpgradedPickUpRangeComponent>().LevelUpgrades.SharesWith(shares));
}

} // namespace
} // namespace dravelund
