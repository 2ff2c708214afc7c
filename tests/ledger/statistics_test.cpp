/*
 * Checks how kills, damage, coins and time become the record of a stage and then of the whole run.
 * Damage events are added up by ability in a dictionary on the hero; OnStageFinished turns the
 * hero's figures into the stage's record and tells the listener, and OnGameFinished, called after
 * it, forms the run's record. Several tests let real abilities hurt posts and expect no credit in
 * that dictionary. Both records are read through static accessors of GameStatsCollector, so a
 * reference taken in one run shows the next run's figures once those are formed.
 */
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/content/content.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/mono_factory.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/player/player_components.h"
#include "ledger/statistics/game_stats_collector.h"
#include "ledger/statistics/stage_listener.h"
#include "support/stage_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int MostInt = std::numeric_limits<int>::max();

// Each stage that the records close, by its number and kills, and whether it was won.
class HeardStages : public IStageListener {
public:
    void StageFinished(const GameStats&, const StageStats& stage, bool isVictory) override {
        // The numbers are copied at the moment of the call, so a test sees what the record held
        // when the listener was told, whatever is written to it later.
        Heard.emplace_back(stage.StageId, stage.EnemiesKilled, isVictory);
    }

    std::vector<std::tuple<int, int, bool>> Heard;
};

class Statistics : public StageTest {
protected:
    // The first ability in the inventory is the ice lance that the hero starts with.
    static Entity Lance() { return Hero().Get<InventoryComponent>().Abilities.at(0); }
    static auto& Usage() { return *Hero().Get<AbilitiesUsageStatisticsComponent>().AbilityToDamageDict; }

    void Deal(Entity ability, float damage) {
        // A delayed event waits for the frame to be handled, so the dictionary shows the damage
        // only after the frame below.
        Globals<OnDealtDamageEvent>::PublishDelayed(ability, {damage});
        RunFrames();
    }
    // As the run closes a stage, by its clock.
    void FinishStage(bool isVictory) {
        GameStatsCollector::OnStageFinished(Hero(), isVictory, TimeTracker::Instance()->TotalTime(), Stages);
    }
    void KillPosts(int count) {
        for (; count > 0; --count)
            Kill(NewEnemy("post"));
        // The kills are carried out and counted by the frames, so a stage closed before them would
        // miss some.
        RunFrames(2);
    }

    // Hears the stages closed through FinishStage. A stage left through GoToNextStage does not
    // reach it, which is why the first test hears one stage although it plays two.
    HeardStages Stages;
};

TEST_F(Statistics, EachStageGetsItsShareAndTheRunTheSum) {
    StartStage();
    KillPosts(3);
    // Fractions are dropped from the records: 100.9 and 50 give a run total of 150.
    Deal(Lance(), 100.9f);
    Hero().Get<CollectedCoinsComponent>().Amount = 10.5f;
    GoToNextStage();
    Kill(NewEnemy("boss"));
    KillPosts(1);
    Deal(Lance(), 50);
    // Coins carry over between stages, so they are added to and not set. The hero now holds 30.5:
    // the stage's share is 30.5 less 10.5, which is 20, and the run shows 30.
    Hero().Get<CollectedCoinsComponent>().Amount += 20;
    FinishStage(false);
    GameStatsCollector::OnGameFinished(Hero());

    const StageStats& stage = GameStatsCollector::StageStats();
    // The boss and one post make the 2 kills. The id is 1 because stages count from 0.
    EXPECT_EQ(std::tuple(stage.StageId, stage.EnemiesKilled, stage.DamageDealt, stage.GoldEarned),
              std::tuple(1, 2, 50, 20));
    EXPECT_THAT(stage.KilledBosses, ElementsAre("boss"));
    EXPECT_THAT(Stages.Heard, ElementsAre(std::tuple(1, 2, false))) << "once its records are filled";
    const GameStats& run = GameStatsCollector::GameStats();
    // One stage was left behind before the last, and the kills are 3 and 2.
    EXPECT_EQ(std::tuple(run.CompletedStagesCount, run.KillCount, run.DamageDealt, run.GoldEarned),
              std::tuple(1, 5, 150, 30));
    EXPECT_EQ(run.AbilityToDamageDict.At("ability.ice_lance.name").TotalDamageDealt, 150);
    // Levels are kept by the ability's plain id, damage by the key of its name.
    EXPECT_EQ(run.AbilityToLevelDict.At("ice_lance"), 1);

    StartRun("orphan", "stage/run");
    RunFrames();
    KillPosts(1);
    FinishStage(false);
    GameStatsCollector::OnGameFinished(Hero());
    // The reference taken above now shows the second run, whose single kill proves that nothing of
    // the first was carried into it.
    EXPECT_EQ(std::tuple(run.CompletedStagesCount, run.KillCount, run.DamageDealt), std::tuple(0, 1, 0));
}

// The time survived is the run clock's, stage by stage: a pause, as for a level-up or the pause screen, is left out.
TEST_F(Statistics, TheTimeSurvivedLeavesOutThePauses) {
    StartStage();
    RunSeconds(3);
    TimeTracker::Instance()->PauseGame();
    RunSeconds(20);
    TimeTracker::Instance()->UnpauseGame();
    RunSeconds(2);
    GoToNextStage();
    RunSeconds(4);
    TimeTracker::Instance()->PauseGame();
    RunSeconds(10);
    // The stage is closed while the clock is still paused, and its four seconds must count all the
    // same.
    FinishStage(false);
    GameStatsCollector::OnGameFinished(Hero());

    const GameStats& run = GameStatsCollector::GameStats();
    // The unpaused stretches are 3, 2 and 4 seconds. With the pauses of 20 and 10 the whole game
    // takes about 39, which the duration below does include.
    EXPECT_NEAR(run.TimeSurvived.TotalSeconds(), 9, 0.2);
    EXPECT_GT(run.GameDuration.TotalSeconds(), 35);
}

TEST_F(Statistics, MissingEntriesAreMadeAndHugeDamageDoesNotWrap) {
    StartStage();
    const Entity hare = Give("abilities/hare/level1");
    RunFrames();
    // With the entries gone, the damage events and the held time have to make new ones.
    Usage().clear();
    // A single hit of 2e9 still fits an int, but two come to 4e9, past the largest int of about
    // 2.147e9.
    for (const Entity ability : {Lance(), Lance(), hare, hare})
        Deal(ability, 2e9f);
    RunSeconds(3.2);
    EXPECT_EQ(Usage().At("ability.ice_lance.name").TotalDamageDealt, MostInt);
    // Held time counts whole seconds, so 3.2 seconds show as 3.
    EXPECT_EQ(Usage().At("ability.ice_lance.name").OwnedTime, 3);
    FinishStage(true);
    // Two abilities at the ceiling give twice the largest int. The 2.0 makes the expected value a
    // double, so that the test itself does not overflow.
    EXPECT_FLOAT_EQ(GameStatsCollector::StageStats().DamageDealt, 2.0 * MostInt);
}

// Only what an ability's own projectiles deal is its: a summon fights with its own abilities, and a zone that rides on
// its owner, a wave that a lost charge sends out or a blast where the dead fall names no ability of the hero's.
TEST_F(Statistics, SummonsAndTheZonesThatNameNoAbilityCreditNothingToTheAbilityThatMadeThem) {
    for (const std::string ability : {"frost_drones", "turret", "decoy", "blood_feast"}) {
        SCOPED_TRACE(ability);
        StartStage();
        // The lance has to go, or its hits would be mixed into what the posts lose.
        Lance().Get<AbilityComponent>().AbilityDataRef->Unequip(Hero(), Lance());
        Give("abilities/" + ability + "/level1");
        Hero().Del<AbilityUsageDisabledTag>();
        std::vector<Entity> posts;
        for (const float x : {-1.5f, 0.f, 1.5f})
            posts.push_back(MonoFactory::CreateEnemy(*Content::Load<EnemyData>("stage/post"), {x, 1.5f}));
        // The posts are healed after every frame, so that they last and show all that they lost.
        double lost = 0;
        for (int frame = 0; frame < 600; ++frame) {
            RunFrames();
            for (const Entity post : posts) {
                float& health = post.Get<HealthComponent>().CurrentHealth;
                // A post has 100 health, so the gap to 100 is what this frame took. It is measured
                // on the posts and does not depend on the dictionary under test.
                lost += 100 - health;
                health = 100;
            }
        }
        // Without real damage the zero below would prove nothing.
        ASSERT_GT(lost, 20);
        EXPECT_EQ(Usage().At("ability." + ability + ".name").TotalDamageDealt, 0);
    }
}

TEST_F(Statistics, TheWavesOfTheColdEmbraceCreditNothingToIt) {
    StartStage();
    const Entity embrace = Give("abilities/cold_embrace/level5");
    const Entity post = MonoFactory::CreateEnemy(*Content::Load<EnemyData>("stage/post"), {1.5f, 0});
    // The ability is executed by hand twice, with a frame after each, instead of waiting for its
    // own timing to build up charges.
    for (int charge = 0; charge < 2; ++charge) {
        embrace.Get<AbilityComponent>().AbilityLogic->Execute(Hero(), {});
        RunFrames();
    }
    // The hit on the hero costs a charge, and that loss sends out the wave that reaches the post.
    AddDamageEvent(Hero(), {.DamageDealer = post, .Damage = 10});
    RunSeconds(2);
    ASSERT_GT(100 - post.Get<HealthComponent>().CurrentHealth, 0);
    EXPECT_EQ(Usage().At("ability.cold_embrace.name").TotalDamageDealt, 0);
}

TEST_F(Statistics, TheBladesOfTheFanCreditNothingToIt) {
    StartStage();
    Lance().Get<AbilityComponent>().AbilityDataRef->Unequip(Hero(), Lance());
    Give("abilities/fan_of_blades/level1");
    const Entity post = MonoFactory::CreateEnemy(*Content::Load<EnemyData>("stage/post"), {1.5f, 0});
    // Taking a hit is what brings out the blades, so the test deals one and leaves the hero no
    // other ability to hurt the post with.
    AddDamageEvent(Hero(), {.DamageDealer = post, .Damage = 10});
    RunSeconds(1);
    ASSERT_GT(100 - post.Get<HealthComponent>().CurrentHealth, 0);
    EXPECT_EQ(Usage().At("ability.fan_of_blades.name").TotalDamageDealt, 0);
}

TEST_F(Statistics, TheBlastsOfAFieryExplosionCreditNothingToIt) {
    StartStage();
    Lance().Get<AbilityComponent>().AbilityDataRef->Unequip(Hero(), Lance());
    Give("abilities/fiery_explosion/level5");
    const Entity post = MonoFactory::CreateEnemy(*Content::Load<EnemyData>("stage/post"), {0, 1.5f});
    double lost = 0;
    // Each blast is over before the next one falls, so that only the post takes them.
    for (int kill = 0; kill < 20; ++kill) {
        // The victim falls half a unit from the lasting post, close enough for the blast to reach
        // it.
        Kill(MonoFactory::CreateEnemy(*Content::Load<EnemyData>("stage/post"), {0.5f, 1.5f}));
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames();
            float& health = post.Get<HealthComponent>().CurrentHealth;
            lost += 100 - health;
            health = 100;
        }
    }
    // More than a post's whole health must be lost in sum, which is possible only because it is
    // refilled after every frame.
    ASSERT_GT(lost, 100);
    EXPECT_EQ(Usage().At("ability.fiery_explosion.name").TotalDamageDealt, 0);
}

TEST_F(Statistics, ACloneThatNoAbilityCalledCreditsNothing) {
    StartStage();
    const Entity clone = WorldProvider::GameWorld().NewEntity();
    // The clone names its hero as owner but no ability that called it, so there is no entry that
    // its 40 damage could go to.
    clone.Set(CloneEntityComponent{Hero()});
    (*clone.Get<AbilitiesUsageStatisticsComponent>().AbilityToDamageDict)["any"].TotalDamageDealt = 40;
    // The clone's damage is handed over when it is destroyed, so the event and a frame are needed
    // before the hero's total says anything.
    Globals<DestroyEntityEvent>::PublishDelayed(clone);
    RunFrames();
    EXPECT_EQ(Hero().Get<AbilitiesUsageStatisticsComponent>().TotalDamageDealt(), 0);
}

TEST_F(Statistics, WithoutAHeroTheRecordsOnlyComplain) {
    // An empty entity stands for the missing hero. Each call reports one error and returns, and
    // the listener is not told of a stage.
    GameStatsCollector::OnStageFinished({}, true, 0, Stages);
    GameStatsCollector::OnGameFinished({});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot update stage stats"), HasSubstr("Cannot form game stats")));
    EXPECT_TRUE(Stages.Heard.empty());
}

} // namespace
} // namespace dravelund
