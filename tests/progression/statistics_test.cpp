/*
 * Plays out kills, damage and coins on a stage and checks what GameStatsCollector records for a
 * stage and for the whole run. Damage reaches the hero's usage table by ability name; the
 * collector is then told that the stage has finished and after it the game. The helpers let frames
 * pass after each act, since the events are delayed and their results are not there at once.
 */
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/player/player_components.h"
#include "progression/statistics/game_stats_collector.h"
#include "support/stage_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int MostInt = std::numeric_limits<int>::max();

class Statistics : public StageTest {
protected:
    static Entity Lance() { return Hero().Get<InventoryComponent>().Abilities.at(0); }
    static auto& Usage() { return Hero().Get<AbilitiesUsageStatisticsComponent>().AbilityToDamageDict; }

    void Deal(Entity ability, float damage) {
        Globals<OnDealtDamageEvent>::PublishDelayed(ability, {damage});
        RunFrames();
    }
    void KillPosts(int count) {
        for (; count > 0; --count)
            Kill(NewEnemy("post"));
        RunFrames(2);
    }
};

TEST_F(Statistics, EachStageGetsItsShareAndTheRunTheSum) {
    StartStage();
    KillPosts(3);
    Deal(Lance(), 100.9f);
    Hero().Get<CollectedCoinsComponent>().Amount = 10.5f;
    GoToNextStage();
    Kill(NewEnemy("boss"));
    KillPosts(1);
    Deal(Lance(), 50);
    Hero().Get<CollectedCoinsComponent>().Amount += 20;
    // The second stage counts only its own share: two kills, 50 damage and 30.5 - 10.5 = 20 coins.
    // It is closed with false and so is not among the completed ones.
    GameStatsCollector::OnStageFinished(Hero(), false);
    GameStatsCollector::OnGameFinished(Hero());

    const StageStats& stage = GameStatsCollector::StageStats();
    EXPECT_EQ(std::tuple(stage.StageId, stage.EnemiesKilled, stage.DamageDealt, stage.GoldEarned),
              std::tuple(1, 2, 50, 20));
    EXPECT_THAT(stage.KilledBosses, ElementsAre("boss"));
    // This reference is read again after the next run, so that run's figures must replace these in
    // place: one kill, not six.
    const GameStats& run = GameStatsCollector::GameStats();
    // Fractions are dropped: 100.9 + 50 gives 150 damage, and 30.5 coins give 30.
    EXPECT_EQ(std::tuple(run.CompletedStagesCount, run.KillCount, run.DamageDealt, run.GoldEarned),
              std::tuple(1, 5, 150, 30));
    EXPECT_EQ(run.AbilityToDamageDict.At("ability.ice_lance.name").TotalDamageDealt, 150);
    EXPECT_EQ(run.AbilityToLevelDict.At("ice_lance"), 1);

    StartRun("orphan", "stage/run");
    RunFrames();
    KillPosts(1);
    GameStatsCollector::OnStageFinished(Hero(), false);
    GameStatsCollector::OnGameFinished(Hero());
    EXPECT_EQ(std::tuple(run.CompletedStagesCount, run.KillCount, run.DamageDealt), std::tuple(0, 1, 0));
}

TEST_F(Statistics, MissingEntriesAreMadeAndHugeDamageDoesNotWrap) {
    StartStage();
    const Entity hare = Give("abilities/hare/level1");
    RunFrames();
    Usage().clear();
    // Two hits of 2e9 make 4e9, past the largest int, so each ability must stop at MostInt; the
    // stage's sum of the two is again too large for an int.
    for (const Entity ability : {Lance(), Lance(), hare, hare})
        Deal(ability, 2e9f);
    RunSeconds(3.2);
    EXPECT_EQ(Usage().At("ability.ice_lance.name").TotalDamageDealt, MostInt);
    EXPECT_EQ(Usage().At("ability.ice_lance.name").OwnedTime, 3);
    GameStatsCollector::OnStageFinished(Hero(), true);
    EXPECT_FLOAT_EQ(GameStatsCollector::StageStats().DamageDealt, 2.0 * MostInt);
}

TEST_F(Statistics, ACloneThatNoAbilityCalledCreditsNothing) {
    StartStage();
    const Entity clone = WorldProvider::GameWorld().NewEntity();
    // The clone names the hero but no ability, so its 40 damage has no entry to be credited to
    // when it is destroyed.
    clone.Set(CloneEntityComponent{Hero()});
    clone.Get<AbilitiesUsageStatisticsComponent>().AbilityToDamageDict["any"].TotalDamageDealt = 40;
    Globals<DestroyEntityEvent>::PublishDelayed(clone);
    RunFrames();
    EXPECT_EQ(Hero().Get<AbilitiesUsageStatisticsComponent>().TotalDamageDealt(), 0);
}

TEST_F(Statistics, WithoutAHeroTheRecordsOnlyComplain) {
    GameStatsCollector::OnStageFinished({}, true);
    GameStatsCollector::OnGameFinished({});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot update stage stats"), HasSubstr("Cannot form game stats")));
}

} // namespace
} // namespace dravelund
