/*
 * Checks what the waves of a stage put on the field and how strong it is: numbers and pace,
 * refills, time windows, places, and the health, force and speed added by heat, the scenario and
 * ramps over time. The fixture starts a stage from inline text and moves the scenario clock by
 * playing frames or by leaping ahead, and the tests then count enemies or read their components.
 * Scenario modifiers are set on the live scenario entity before the first enemy is made. Two tests
 * need no stage: one measures a plan as an author's tool would, the other turns force modifiers
 * into text.
 */
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/content/content.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/combat/effects/shield_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/run_components.h"
#include "gameplay/combat/run_events.h"
#include "kit/camera/camera_controller.h"
#include "scenario/rules/scenario_modifiers_module.h"
#include "scenario/scenario_components.h"
#include "scenario/scenario_events.h"
#include "scenario/waves/wave_components.h"
#include "scenario/waves/wave_parts.h"
#include "scenario/waves/waves_data.h"
#include "scenario/waves/waves_module.h"
#include "shell/storage/providers/discovery_providers.h"
#include "shell/storage/storage_service.h"
#include "support/stage_test.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Waves : public StageTest {
protected:
    // The window is in minutes while RunTo and Leap take seconds, so "[1, 2]" is open from 60 to
    // 120. The parts are the inside of a list, joined by commas.
    void StartWave(const std::string& parts, const std::string& time = "[0, 15]") {
        StartStage("waves: [{time: " + time + ", waveParts: [" + parts + "]}]");
    }
    static ScenarioModifiersComponent& Modifiers() { return Scenario().Get<ScenarioModifiersComponent>(); }
    static EnemyData& Kind(const std::string& name) { return *Content::Load<EnemyData>("stage/" + name); }
    static Vec2 PositionOf(Entity entity) { return entity.Get<PositionComponent>().Position(); }
    static float HealthOf(Entity entity) { return entity.Get<HealthComponent>().CurrentHealth; }
    static float ForceOf(Entity entity) { return entity.Get<ForceComponent>().GetClampedValue(); }

    // Moves the clock on by so many seconds from where it stands, without playing the time
    // between. The frames deliver the event, so the new time holds on return.
    void Leap(float seconds) {
        Globals<ChangeScenarioTimeEvent>::PublishDelayed(WorldProvider::ScenarioWorld(), {seconds});
        RunFrames();
    }
    // The frames after the birth give the stage its turn to strengthen the enemy, so what is read
    // from it afterwards includes the modifiers.
    Entity NewModified(const std::string& name) {
        const Entity enemy = NewEnemy(name);
        RunFrames();
        return enemy;
    }
};

TEST_F(Waves, ExtraEnemiesRaiseBothTheNumbersAndThePace) {
    StartWave("{type: PeriodicWavePart, enemyData: post, targetCount: 9, spawnAmount: 3, rate: 3},"
              "{type: BurstWavePart, enemyData: stake, burstsCount: 2, spawnCount: 3, rate: 3}");
    // Half as many again. For posts the target goes from 9 to 14 and a spawn from 3 to 5; for
    // stakes a burst goes from 3 to 4, so the same 4.5 ends up differently in the two kinds of
    // part. The rate of 3 shrinks to 2 seconds, which puts spawns at 0, 2 and 4.
    Modifiers().ExtraEnemies = 50;
    const struct {
        float Time;
        int Posts, Stakes;
    } moments[] = {{0, 5, 4}, {1.9f, 5, 4}, {2.2f, 10, 8}, {4.3f, 14, 8}, {9, 14, 8}};
    // The third spawn of posts brings 4 instead of 5 because the target of 14 caps it. The number
    // of bursts is not raised: stakes stay at 8 after the second one.
    for (const auto& [time, posts, stakes] : moments) {
        RunTo(time);
        EXPECT_EQ(CountOf("post"), posts) << time;
        EXPECT_EQ(CountOf("stake"), stakes) << time;
    }
}

TEST_F(Waves, RefillsComeAtTheirOwnRateAndOnlyReplaceLosses) {
    // A rate of 100 keeps the next regular spawn out of the test, so any newcomer after the first
    // five is a refill.
    StartWave("{type: PeriodicWavePart, enemyData: post, targetCount: 9, spawnAmount: 5, rate: 100, respawnRate: 1,"
              " maxRespawnAmount: 2}");
    RunTo(0.5f);
    for (int index = 0; index < 3; ++index)
        Kill(Enemies()[index]);
    // Five less three leaves 2. The refill after one second brings the most allowed, 2, and the
    // next brings just 1, since one loss is left. The count then rests at the 5 that were born,
    // not at the target of 9.
    for (const auto& [time, alive] : {std::pair(0.9f, 2), {1.2f, 4}, {2.2f, 5}, {5.f, 5}}) {
        RunTo(time);
        EXPECT_EQ(CountOf("post"), alive) << time;
    }
}

TEST_F(Waves, AWaveKeepsToItsWindowAndWaitsOutAPause) {
    // The target is far out of reach, so it cannot be what stops the spawning. The container holds
    // a single kind, which makes the draw certain.
    StartWave("{type: RandomPeriodicWavePart, enemiesContainer: {enemies: [post]}, targetCount: 999}", "[1, 2]");
    RunTo(0);
    // One second short of the window's opening at 60.
    Leap(59);
    EXPECT_EQ(CountOf("post"), 0);
    // A kind counts as found from its first spawn, not from being named in a wave.
    EXPECT_FALSE(StorageService::Instance().FoundEnemies().DidFindEnemy(Kind("post").CharacterId()));

    RunTo(60.1f);
    const int born = CountOf("post");
    EXPECT_GT(born, 0);
    EXPECT_TRUE(StorageService::Instance().FoundEnemies().DidFindEnemy(Kind("post").CharacterId()));

    Scenario().Get<WavesDataComponent>().IsPaused = true;
    RunFrames(5);
    Scenario().Get<WavesDataComponent>().IsPaused = false;
    // 60.1 and 60 more is past the end at 120, so neither the paused frames nor those after the
    // leap may add an enemy.
    Leap(60);
    RunFrames(5);
    EXPECT_EQ(CountOf("post"), born);
}

// Two waves at once take turns as the one that was last announced, so both announce themselves in every update.
TEST_F(Waves, EachTurnToAnotherWaveIsAnnounced) {
    std::vector<std::string> turns;
    // Set before the stage starts, so that the first wave's announcement cannot be missed.
    OnWaveChange() = [&](const std::string& name) { turns.push_back(name); };
    // 0.05 minutes are 3 seconds, so running to 4 leaves about a second in which Late and Last are
    // both open.
    StartStage("waves: [{waveName: Early, time: [0, 0.05]}, {waveName: Late, time: [0.05, 1]},"
               " {waveName: Last, time: [0.05, 1]}]");
    RunTo(4);
    EXPECT_EQ(turns.front(), "Early");
    // How many turns there are depends on the number of updates, so just the tail is compared, and
    // there must be enough of it.
    ASSERT_GT(turns.size(), 5u);
    EXPECT_EQ(std::vector(turns.end() - 4, turns.end()), (std::vector<std::string>{"Late", "Last", "Late", "Last"}));
    EXPECT_EQ(std::ranges::count(turns, "Early"), 1);
}

TEST_F(Waves, ClockwisePartsGoRoundOutsideTheScreen) {
    StartWave("{type: BurstWavePart, enemyData: post, burstsCount: 4, spawnCount: 20, rate: 5,"
              " waveSpawnLogic: Clockwise}");
    const CameraController& camera = CameraController::GetInstance();
    // The sides in the order of the bursts: right, below, left, above.
    for (const Vec2& outwards : {Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0), Vec2(0, 1)}) {
        RunUntil([] { return !Enemies().empty(); });
        // How far the screen reaches in this direction. For (0, -1) the two corners give minus the
        // bottom and minus the top, and the larger is the bottom edge. An enemy's own product less
        // this is its distance outside the screen.
        const float edge = std::max(glm::dot(camera.LeftBottom(), outwards), glm::dot(camera.RightTop(), outwards));
        for (const Entity enemy : Enemies()) {
            EXPECT_NEAR(glm::dot(PositionOf(enemy), outwards) - edge, 1.75f, 0.8f);
            Kill(enemy);
        }
        // Lets the dead leave the field, so that the next RunUntil waits for a new burst and does
        // not return at once.
        RunFrames();
    }
}

TEST_F(Waves, APartWithoutAnEnemyIsReportedAndTheOthersGoOn) {
    StartWave("{type: BurstWavePart}, {type: BurstWavePart, enemyData: post, maxHealthModifier: {value: 5}}");
    RunTo(0);
    ASSERT_EQ(CountOf("post"), 1);
    // The modifier names no stacking method and adds points: 100 and 5.
    EXPECT_EQ(HealthOf(Enemies()[0]), 105);
    // The message may come more than once, but each one has to name the first part and none may
    // blame the second.
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                             testing::Each(HasSubstr("MISSING!!! Wave index: 0, Wave part index: 0"))));
}

TEST_F(Waves, ARequestGoesRoundItsPositionsAndInsanityAddsOnePhantom) {
    StartStage();
    EcsWorld& world = WorldProvider::ScenarioWorld();
    std::vector<float> places;
    // A request without an enemy is reported and dropped.
    Globals<SpawnEnemyEvent>::PublishDelayed(world, {});
    RunFrames();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("EnemyData is missing")));

    world.NewEntity().Set(InsanityWavesComponent{{Kind("stake")}});
    // Three enemies on two positions: the third goes back to the first place, hence 4, 5, 4. The
    // callback already sees the added health, 100 and 50.
    Globals<SpawnEnemyEvent>::PublishDelayed(world, {.EnemyData = Kind("post"),
                                                     .Count = 3,
                                                     .SpawnPositions = {{4, 0}, {5, 0}},
                                                     .SpawnCallback =
                                                         [&](Entity enemy) {
                                                             places.push_back(PositionOf(enemy).x);
                                                             EXPECT_EQ(HealthOf(enemy), 150);
                                                         },
                                                     .MaxHealthModifier = {{50, StackingMethod::Additive}}});
    RunFrames(3);
    EXPECT_THAT(places, ElementsAre(4, 5, 4));
    // One phantom for the whole request, not one for each enemy. It does not pass through the
    // callback either, as there are just three places.
    EXPECT_EQ(CountOf("stake"), 1);
}

TEST_F(Waves, HeatAndTheScenarioStrengthenEachEnemyOnceByItsRank) {
    StartStage("", "extraEnemyHealth: 10, extraBossHealth: 20, extraEnemyDamage: 1, extraBossDamage: 2");
    // Set before the first enemy, because the stage keeps what it finds then.
    Modifiers() = {.ExtraEnemyDamage = 30,
                   .ExtraBossDamage = 60,
                   .ExtraEnemyHealth = 50,
                   .ExtraBossHealth = 100,
                   .ShieldCharges = 3};
    const Entity post = NewModified("post");
    Modifiers() = {}; // Too late for this stage.
    const Entity boss = NewModified("boss");

    // Everything adds to a base of 100. The post has 10 from the scenario and 50 from heat, the
    // boss 20 and 100; force goes the same way with 1 and 30, and with 2 and 60. The boss was made
    // after the reset, so its figures show that the first values were kept.
    EXPECT_FLOAT_EQ(HealthOf(post), 160);
    EXPECT_FLOAT_EQ(ForceOf(post), 131);
    EXPECT_FLOAT_EQ(HealthOf(boss), 220);
    EXPECT_FLOAT_EQ(ForceOf(boss), 162);
    EXPECT_EQ(boss.Get<HeatShieldComponent>().LeftCharges, 3);
}

TEST_F(Waves, TheAuthoringAidsMeasureAndOrderAPlan) {
    WriteContent("aids", R"(
post: {like: enemies/demons/imp, characterId: post, maxHealth: 100}
plan:
  type: WavesData
  waves:
    - {waveName: Late, time: [2, 3],
       waveParts: [{type: PeriodicWavePart, enemyData: post, targetCount: 9, spawnAmount: 3, rate: 2}]}
    - {waveName: Early, time: [1, 3],
       waveParts: [{type: BurstWavePart, enemyData: post, burstsCount: 2, spawnCount: 4, rate: 5},
                   {type: RandomBurstWavePart, enemiesContainer: {enemies: [post]}}, {type: PeriodicWavePart}]}
  gameEvents: [{gameEventName: Second, stageEvent: {}, time: 30}, {gameEventName: First, stageEvent: {}, time: 10}]
)");
    WavesData& plan = *Content::Load<WavesData>("aids/plan");
    // Orders the waves by their opening and the game events by their time, so Early, which opens
    // at 1, moves ahead of Late and the indices below are the sorted ones.
    plan.Sort();
    ASSERT_EQ(plan.Waves.size(), 2u);
    EXPECT_EQ(plan.Waves[0]->WaveName, "Early");
    EXPECT_EQ(plan.GameEvents[0].GameEventName, "First");

    const auto measure = [](const BaseWavePart& part) {
        return std::tuple(part.GetWaveType(), part.Validation(), part.HealthPerSecond(), part.MaxTotalHealth());
    };
    using enum WaveType;
    // One spawn over the rate: 3 enemies of 100 health every 2 seconds make 150. The total is the
    // target of 9 times 100.
    EXPECT_EQ(measure(*plan.Waves[1]->WaveParts[0]), std::tuple(PeriodicWave, true, 150.f, 900.f));
    const auto& early = plan.Waves[0]->WaveParts;
    // Here both bursts count towards the rate: 2 times 4 times 100 is 800, and over 5 that makes
    // 160.
    EXPECT_EQ(measure(*early[0]), std::tuple(BurstWave, true, 160.f, 800.f));
    EXPECT_EQ(measure(*early[1]), std::tuple(RandomBurstWave, true, 0.f, 0.f)); // Its enemy is drawn for each stage.
    EXPECT_EQ(std::get<1>(measure(*early[2])), false);
    // The part was invalid for want of an enemy. Once it has one, its default numbers come to a
    // single enemy of 100 health.
    early[2]->Initialize(Content::Load<EnemyData>("aids/post"), WaveSpawnLogic::Clockwise);
    EXPECT_EQ(std::tuple(early[2]->Validation(), early[2]->MaxTotalHealth()), std::tuple(true, 100.f));
}

TEST(ForceRamps, SumToAShareAndWarnOfEachThatAddsPoints) {
    Owner listener;
    std::vector<std::string> warnings;
    Log::Written().Subscribe(&listener, [&](const LogEntry& entry) {
        if (entry.Level == LogLevel::Warning) warnings.push_back(entry.Message);
    });
    const std::vector<GenericStatModifier<ForceComponent>> ramps{{0.25f, StackingMethod::Multiplicative},
                                                                 {0.5f, StackingMethod::Additive},
                                                                 {0.1f, StackingMethod::Multiplicative}};
    // 0.25, 0.5 and 0.1 make 0.85. The additive one is still summed as a share, and the warning
    // marks it.
    EXPECT_EQ(StatsToString(ramps), "force: 85%");
    EXPECT_THAT(warnings, ElementsAre("Additive force"));
    EXPECT_EQ(StatsToString({}), "force: 0%");
}

TEST_F(Waves, RampsCountWithinTheirWindowsAndBossesHaveTheirOwnForHealth) {
    StartStage(
        "maxHealthModifierNodes: [{startTime: 2, endTime: 5, increaseSpeed: 10, stackingMethod: Multiplicative}],"
        "speedModifierNodes: [{startTime: 2, increaseSpeed: 0.5, stackingMethod: Multiplicative}]");
    // With the timer held, the leaps alone set the time, whatever frames the new enemies take:
    // minute 1, then 4, then 6.
    Scenario().Get<ScenarioTimerComponent>().IsPaused = true;
    Leap(60);
    EXPECT_FLOAT_EQ(HealthOf(NewModified("post")), 100);

    Leap(180);
    // Two minutes past the start at 10 a minute make 20 percent. Bosses do not take part in this
    // ramp.
    EXPECT_FLOAT_EQ(HealthOf(NewModified("post")), 120);
    EXPECT_FLOAT_EQ(HealthOf(NewModified("boss")), 100);
    // Added while the stage runs, and the next boss already feels it: the node has climbed to 800
    // by minute 4, which counts in hundredths as 8 points.
    Scenario().Get<InfinityGameScenarioComponent>().BossMaxHealthModifierNodes.emplace_back().IncreaseSpeed = 200;
    EXPECT_FLOAT_EQ(HealthOf(NewModified("boss")), 108);

    Leap(120);
    const Entity late = NewModified("post");
    // Minute 6 is past the endTime of 5, so the ramp drops out altogether and does not stay at its
    // last value.
    EXPECT_FLOAT_EQ(HealthOf(late), 100);
    EXPECT_FLOAT_EQ(late.Get<SpeedComponent>().GetClampedValue(), 2);
}

TEST_F(Waves, ARampKeepsTheValuesItIsAuthoredWithThoughOnlyTimeMovesIt) {
    StartStage("speedModifierNodes: [{startTime: 2, increaseSpeed: 0.5, startValue: 3, endValue: 4}]");
    const SpeedModifierNode& copy = Scenario().Get<WavesDataComponent>().SpeedModifierNodes.at(0);
    EXPECT_EQ(std::tuple(copy.StartValue, copy.EndValue), std::tuple(3.f, 4.f));
    // Four minutes past the start at 0.5 a minute make 2. The authored 3 and 4 are carried along
    // but have no part in it.
    EXPECT_FLOAT_EQ(copy.GetModifier(6).Value, 2);
}

} // namespace
} // namespace dravelund
