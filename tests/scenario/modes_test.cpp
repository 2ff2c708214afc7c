/*
 * Checks how modes and stage events steer a stage's wave plan and its timers: the endless cycle
 * that appends plan after plan, the portal countdowns, and the horde and boss events that pause
 * the waves. The tests write small assets, start a stage and look into the scenario world for the
 * plan and pending events, and into the GUI world for timers. Plan returns the live component, so
 * each check sees the plan as the last frame left it. Leaps of the clock are published delayed and
 * need frames to land.
 */
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "engine/ui/label.h"
#include "gameplay/combat/run_components.h"
#include "kit/post_processing/screen_effects.h"
#include "ledger/quests/quest_restriction.h"
#include "scenario/scenario_components.h"
#include "scenario/scenario_events.h"
#include "scenario/stage_events/stage_event.h"
#include "scenario/waves/infinity_game_mode.h"
#include "scenario/waves/wave_components.h"
#include "scenario/waves/waves_data.h"
#include "shell/widgets/gui_timer.h"
#include "support/stage_test.h"
#include "ui/run/world/gui_components.h"

#include <limits>

namespace dravelund {
namespace {

class Modes : public StageTest {
protected:
    static WavesDataComponent& Plan() { return Scenario().Get<WavesDataComponent>(); }
    static std::vector<int> PendingStarts() {
        std::vector<int> starts;
        for (auto [entity, pending] : Filter<PendingStageEventComponent>(WorldProvider::ScenarioWorld()))
            starts.push_back(pending.StartTime);
        return starts;
    }
    void Leap(float seconds) {
        Globals<ChangeScenarioTimeEvent>::PublishDelayed(WorldProvider::ScenarioWorld(), {seconds});
        RunFrames(2);
    }
    static void Start(const std::string& event) {
        Globals<StartStageEventEvent>::Publish(WorldProvider::ScenarioWorld(),
                                               {Content::Load<BaseStageEvent>("modes/" + event)});
    }
};

TEST_F(Modes, TheEndlessCycleAppendsItsNextPlanFromTheMinuteItIsAtAndItsEventsFromThatSecond) {
    // Wave times are in minutes and event times in seconds: wave A lasts 30 seconds, and B2 runs
    // from 60 to 90 seconds after its plan is appended.
    WriteContent("modes", R"(
a: {type: WavesData, waves: [{waveName: A, time: [0, 0.5]}],
    gameEvents: [{stageEvent: {type: TestStageEvent}, time: 20}]}
b: {type: WavesData, waves: [{waveName: B1, time: [0, 0.25]}, {waveName: B2, time: [1, 1.5]}]}
endless:
  type: InfinityGameModeData
  nodes: [{type: RandomWavesDataInfiniteGameModeNode, massWavesDataCollection: [{item: a}]},
          {type: RandomWavesDataInfiniteGameModeNode, massWavesDataCollection: [{item: b}]}]
)");
    StartStage();
    Scenario().Set(InfinityGameScenarioComponent(*Content::Load<InfinityGameModeData>("modes/endless")));
    // With the clock paused only Leap moves the time, so the plan's times can be checked against
    // it closely.
    Scenario().Get<ScenarioTimerComponent>().IsPaused = true;
    RunFrames();
    EXPECT_EQ(Plan().Duration, std::numeric_limits<float>::max()) << "no portal ever opens on the plan's end";
    ASSERT_EQ(Plan().Waves.size(), 1u) << "the stage's own plan comes first";

    Leap(75);
    const float now = ScenarioTime();
    ASSERT_EQ(Plan().Waves.size(), 1u);
    EXPECT_EQ(Plan().Waves[0]->WaveName, "A");
    // Appending shifts the plan to the present: at 75 seconds, wave A would run from 1.25 to 1.75
    // minutes and its event would start at second 95.
    EXPECT_NEAR(Plan().Waves[0]->Time.Min, now / 60, 0.01f);
    EXPECT_NEAR(Plan().Waves[0]->Time.Max, now / 60 + 0.5f, 0.01f);
    ASSERT_EQ(PendingStarts().size(), 1u);
    EXPECT_NEAR(PendingStarts()[0], now + 20, 1) << "twenty seconds from now, not overdue";

    // This passes the end of wave A's 30 seconds, so the next node's plan follows.
    Leap(31);
    ASSERT_EQ(Plan().Waves.size(), 2u);
    EXPECT_EQ(Plan().Waves[1]->WaveName, "B2");
    EXPECT_NEAR(Plan().Waves[1]->Time.Min, ScenarioTime() / 60 + 1, 0.01f) << "a later wave keeps its offset";
    // B2 ends 90 seconds after its plan was appended; a second more finishes that plan, and the
    // cycle goes back to the first node.
    Leap(91);
    ASSERT_EQ(Plan().Waves.size(), 1u);
    EXPECT_EQ(Plan().Waves[0]->WaveName, "A") << "and round again";
}

TEST_F(Modes, AnEndlessStageCountsDownToNoPortal) {
    // The portal rule is still listed, so it is the endless mode that keeps its countdown away.
    StartStage("", "gameMode: InfinityGame, rules: {gameplayRules: [scenarios/registry/carnage_portal]}");
    RunFrames(3);
    EXPECT_EQ(Filter<DepletingTimerComponent>(WorldProvider::GuiWorld()).Count(), 0);
}

// The rule names the timer it wants; the HUD makes a copy of that one, and the scenario clock drives it.
TEST_F(Modes, TheEndlessRuleHasTheHudMakeItsOwnStopwatchWhichCountsTheRunUp) {
    WriteContent("clocks", "marked: {like: ui/run/hud/timers/stopwatch, children: {Mark: {}}}");
    StartStage("", "gameMode: InfinityGame, rules: {initRules: [{type: InfinityGameInitRule, "
                   "infinityGameModeData: scenarios/endless, timerPrefab: clocks/marked}], "
                   "gameplayRules: [scenarios/registry/carnage_portal]}");
    const Filter<DepletingTimerComponent> clocks(WorldProvider::GuiWorld());
    ASSERT_EQ(clocks.Count(), 1);
    // First gives the entity and then the component, hence index 1.
    const Ref<GuiTimer> clock = clocks.First().get<1>().Timer;
    EXPECT_TRUE(clock->GetObject().Find("Mark")) << "a copy of the rule's own template";
    const auto label = [&clock] { return clock->GetObject().Find("Label")->GetComponent<Label>()->PlainText(); };
    EXPECT_EQ(label(), "") << "a stopwatch at nought shows nothing";
    RunTo(3);
    EXPECT_EQ(label(), "00:03") << "it counts up, where a countdown to nought would stay blank";
}

// Each portal rule counts down to its portal on the timer that it names.
TEST_F(Modes, APortalRuleHasTheHudMakeItsOwnCountdown) {
    WriteContent("clocks", "marked: {like: ui/run/hud/timers/countdown, children: {Mark: {}}}");
    // The only wave ends at 0.05 minutes, so the countdown begins at 3 seconds.
    StartStage("waves: [{time: [0, 0.05]}]",
               "rules: {gameplayRules: [{type: CarnageStageTransitionRule, portalStageEvent: {type: PortalStageEvent}, "
               "timerPrefab: clocks/marked}]}");
    const Filter<DepletingTimerComponent> clocks(WorldProvider::GuiWorld());
    ASSERT_EQ(clocks.Count(), 1);
    const Ref<GuiTimer> clock = clocks.First().get<1>().Timer;
    EXPECT_TRUE(clock->GetObject().Find("Mark"));
    EXPECT_EQ(clock->GetObject().Find("Label")->GetComponent<Label>()->PlainText(), "00:03");
}

TEST_F(Modes, AHordeBatchSpawnsAllItAsksForAndStopsAtItsTarget) {
    WriteContent("modes", R"(
posts: {type: EnemiesContainer, enemies: [stage/post]}
horde: {type: HordeEvent, limitDuration: true, duration: 5, enemiesContainers: [posts], targetCount: 5,
        spawnRate: 3}
)");
    StartStage();
    Start("horde");
    RunFrames();
    EXPECT_TRUE(Plan().IsPaused);
    const auto horde = [] { return Filter<HordeEntityTag>(WorldProvider::GameWorld()).Count(); };
    // A batch that lost its first request would leave the horde one short for good.
    RunSeconds(4);
    EXPECT_EQ(horde(), 5) << "two batches of three, the second only filling the gap";
    // At 5.5 seconds the event's 5 are over; its posts stay alive, as the count below shows.
    RunSeconds(1.5);
    EXPECT_FALSE(Plan().IsPaused) << "the waves go on after the horde";
    EXPECT_EQ(CountOf("post"), 5);
}

TEST_F(Modes, AHordeOrABloodMoonWithoutAnEndIsRefused) {
    WriteContent("unending", R"(
horde: {like: events/events/horde, limitDuration: false}
moon: {like: events/events/blood_moon, duration: 0}
ended: {like: events/events/horde, duration: 5}
)");
    std::vector<std::string> problems = Content::Validate();
    // Validate takes no asset name, so problems from elsewhere are dropped here before the exact
    // match below.
    std::erase_if(problems, [](const std::string& problem) { return !problem.starts_with("unending"); });
    EXPECT_THAT(problems, testing::UnorderedElementsAre(testing::HasSubstr("2: horde: ends only by its time"),
                                                        testing::HasSubstr("3: moon: ends only by its time")));
}

TEST_F(Modes, ABossDrainsTheColourUntilItFallsAndEndsTheStagesQuestsForGood) {
    WriteContent("modes", R"(
boss: {type: BossEvent, bossData: stage/boss, useBlackAndWhiteEffect: true}
)");
    StartStage();
    Start("boss");
    RunSeconds(3.5);
    EXPECT_TRUE(Plan().IsPaused);
    EXPECT_TRUE(Scenario().Has<RestrictQuestsSpawnTag>());
    // Checked before front() is used below, which an empty list does not allow.
    ASSERT_EQ(Enemies().size(), 1u);
    // Power 1 is full colour and 0 is none, so the boss must bring it nearly to 0, and its fall
    // must bring it back to 1.
    const float drained = BlackWhiteVfxController::GetInstance().Power;
    EXPECT_LT(drained, 0.05f);
    Kill(Enemies().front());
    RunSeconds(1.5);
    EXPECT_FLOAT_EQ(BlackWhiteVfxController::GetInstance().Power, 1);
    EXPECT_TRUE(Plan().IsPaused) << "nothing resumes the waves after a boss";
}

} // namespace
} // namespace dravelund
