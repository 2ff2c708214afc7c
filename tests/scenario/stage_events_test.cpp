/*
 * Plays small stages written as inline text and checks when stage events start, run and stop,
 * which music an enemy leaves playing, and how a tutorial lesson hands over to the event after it.
 * StageEvents counts components in the scenario world and picks the event lines out of the log.
 * Tutorial builds on it: it starts a stage in tutorial mode, publishes one lesson and takes the
 * first event line in the log as the sign that the lesson's successor has begun. Each test runs
 * frames between publishing something and checking its effect.
 */
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/base/log.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/experience/level_up_config.h"
#include "gameplay/combat/input/input_service.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/rule_components.h"
#include "gameplay/combat/run_components.h"
#include "kit/audio/in_game_audio_controller.h"
#include "kit/audio/music_clip.h"
#include "scenario/scenario_components.h"
#include "scenario/stage_events/stage_event.h"
#include "scenario/stage_events/tutorial_steps.h"
#include "scenario/waves/wave_components.h"
#include "shell/widgets/gui_timer.h"
#include "support/stage_test.h"
#include "ui/run/world/gui_components.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StageEvents : public StageTest {
protected:
    static int Running() { return Filter<StageEventComponent>(WorldProvider::ScenarioWorld()).Count(); }
    static int Pending() { return Filter<PendingStageEventComponent>(WorldProvider::ScenarioWorld()).Count(); }
    // The phrase is common to the start, update and stop lines of TestStageEvent, so a test can
    // read the whole life of such an event from the result.
    std::vector<std::string> EventLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : Logged(LogLevel::Log))
            if (line.find("STAGE EVENT") != std::string::npos) lines.push_back(line);
        return lines;
    }
};

TEST_F(StageEvents, AnEventStartsOnceItsWholeSecondHasPassedAndStopsWhenItsTimeIsUp) {
    // Both entries are due at time 0 but wait until the counter of whole seconds turns 1. From
    // there a duration of 2 lasts until about 3, which is why 2.5 still finds the event running
    // and 3.5 does not.
    StartStage("gameEvents: [{stageEvent: {type: TestStageEvent, limitDuration: true, duration: 2}, time: 0},"
               "{stageEvent: {type: TestStageEvent}, time: 0, probability: 0}]");
    RunTo(0.5f);
    EXPECT_EQ(Pending(), 2);
    EXPECT_EQ(Running(), 0);
    // Stops on the very frame in which the counter turns 1, so the checks see the start as it
    // happens and not some time later.
    RunUntil([] { return Scenario().Get<ScenarioTimerComponent>().ScenarioTimeInSeconds == 1; });
    EXPECT_EQ(Pending(), 0) << "the roll it lost consumes the other";
    EXPECT_EQ(Running(), 1);
    RunTo(2.5f);
    EXPECT_EQ(Running(), 1);
    RunTo(3.5f);
    EXPECT_EQ(Running(), 0);
    // Two updates in two seconds of many frames: the event is updated by the second, not by the
    // frame. The entry with probability 0 leaves no line at all.
    EXPECT_THAT(EventLines(), ElementsAre(HasSubstr("TEST STAGE EVENT STARTED"), HasSubstr("UPDATE STAGE EVENT"),
                                          HasSubstr("UPDATE STAGE EVENT"), HasSubstr("STOP STAGE EVENT")));
}

TEST_F(StageEvents, EachStartWorksOnItsOwnCopyAndARandomEventDrawsItsInnerOne) {
    WriteContent("events", R"(
limited: {type: TestStageEvent, limitDuration: true, duration: 3}
random: {type: RandomStageEvent, events: [limited]}
empty: {type: RandomStageEvent}
)");
    StartStage();
    // A reference to the loaded asset itself, kept so that its address can be compared with those
    // of the running events.
    auto& limited = *Content::Load<BaseStageEvent>("events/limited");
    for (int start = 0; start < 2; ++start)
        Globals<StartStageEventEvent>::Publish(WorldProvider::ScenarioWorld(), {limited});
    Globals<StartStageEventEvent>::Publish(WorldProvider::ScenarioWorld(),
                                           {Content::Load<BaseStageEvent>("events/random")});
    Globals<StartStageEventEvent>::Publish(WorldProvider::ScenarioWorld(),
                                           {Content::Load<BaseStageEvent>("events/empty")});
    RunFrames();
    // The event without any inner events reports its empty list and starts nothing, so it adds no
    // component to the count below.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Collection is empty")));

    std::vector<const BaseStageEvent*> copies;
    // Two of these come from the direct starts and the third from the random event. That one has
    // no duration in its own content, so the limit of 3 found on all three shows that the inner
    // event is what runs. The margin allows for the frames already played.
    for (auto [entity, running] : Filter<StageEventComponent>(WorldProvider::ScenarioWorld())) {
        copies.push_back(running.StageEvent.get());
        EXPECT_TRUE(running.LimitDuration);
        EXPECT_NEAR(running.Duration, 3, 0.1f);
    }
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_NE(copies[0], copies[1]);
    // A running event must not be the asset, or whatever it changes while it runs would carry over
    // into the next start.
    EXPECT_NE(copies[0], &limited);
}

TEST_F(StageEvents, TheMusicOfAnEnemyGoesBackToTheStageOnlyWhenThatTrackPlays) {
    WriteContent("tracks", "a: {type: MusicClipSo, clipId: a}\nb: {type: MusicClipSo, clipId: b}");
    StartStage();
    auto& a = *Content::Load<MusicClipSo>("tracks/a");
    auto& b = *Content::Load<MusicClipSo>("tracks/b");
    const auto& audio = Resolve<InGameAudioController>();
    // Publishes the batch in its order, lets the frames deliver it and returns the clip an enemy
    // has made active, or null when there is none and the stage's own music applies.
    const auto send = [&](std::vector<std::pair<bool, MusicClipSo*>> events) {
        for (auto [play, track] : events)
            if (play)
                Globals<PlayMusicEvent>::PublishDelayed(WorldProvider::GameWorld(), {track});
            else
                Globals<DisableMusicEvent>::PublishDelayed(WorldProvider::GameWorld(), {track});
        RunFrames();
        return audio.ActiveMusicClip().Get();
    };
    EXPECT_EQ(send({{true, &a}, {true, &a}}), &a);
    // Requests for a clip are not counted: one end clears it, although it was asked for twice.
    EXPECT_EQ(send({{false, &a}}), nullptr) << "the first one's end, while the second lives on";
    EXPECT_EQ(send({{true, &a}, {true, &b}}), &b);
    // The end of a names a clip that is no longer the active one, so b plays on.
    EXPECT_EQ(send({{false, &a}}), &b);
    // The play must be handled before the end that follows it in the batch. The other way round, b
    // would be left active.
    EXPECT_EQ(send({{true, &b}, {false, &b}}), nullptr);
}

class Tutorial : public StageEvents {
protected:
    // Writes all the lessons but publishes just the one named. Each leads to the same successor,
    // done, which gives itself away in the log. The clock is the usual countdown with an extra
    // child, Mark, by which a test can tell it from the ordinary one. The scenario text is added
    // to the stage's settings and replaces the default empty rules.
    void StartLesson(const std::string& lesson, const std::string& scenario = "rules: {}") {
        WriteContent("lessons", R"(
done: {type: TestStageEvent}
movement: {type: TutorialMovementStepEvent, nextTutorialStageEvent: {stageEvent: done}}
dash: {type: TutorialDashStepEvent, dashAbility: abilities/dash/orphan, nextTutorialStageEvent: {stageEvent: done}}
experience: {type: SpawnExperienceStepEvent, dropCount: 0, maxIdleTime: 5, experience: drops/experience/gem,
             nextTutorialStageEvent: {stageEvent: done}}
upgrade: {type: UpgradeTutorialStepEvent, firstAbility: abilities/fever/level1, timerPrefab: clock,
          nextTutorialStageEvent: {stageEvent: done}}
clock: {like: ui/run/hud/timers/countdown, children: {Mark: {}}}
)");
        // The tutorial offers no upgrade as the hero arrives.
        StartStage("", "gameMode: Tutorial, " + scenario);
        Globals<StartStageEventEvent>::Publish(WorldProvider::ScenarioWorld(),
                                               {Content::Load<BaseStageEvent>("lessons/" + lesson)});
        RunFrames();
    }
    // Relies on the lessons writing no event line of their own. A stage that ran another
    // TestStageEvent would make this true too early.
    bool NextLessonStarted() const { return !EventLines().empty(); }
};

TEST_F(Tutorial, TheDashLessonHearsOnlyItsFirstSwipeAndEndsTwoSecondsLater) {
    StartLesson("dash");
    EXPECT_TRUE(Hero().Has<DashAbilityComponent>());
    InputService::PerformSwipe({1, 0});
    InputService::PerformSwipe({1, 0});
    // The checks stand on either side of the two seconds, at 1.5 and 2.5.
    RunSeconds(1.5);
    EXPECT_FALSE(NextLessonStarted());
    RunSeconds(1);
    EXPECT_TRUE(NextLessonStarted());
    // After 2.5 seconds the successor has run for about half a second, so its start is the one
    // line expected. A second line would mean that the other swipe had counted too.
    EXPECT_EQ(EventLines().size(), 1u);
}

TEST_F(Tutorial, AnIdlePlayerIsGivenWhatTheLevelStillNeeds) {
    StartLesson("experience");
    Hero().Set(ExperienceComponent{3, 1});
    // Four seconds lie within the maxIdleTime of 5 and six lie beyond it. With a dropCount of 0
    // the lesson has no regular drop, so the level can come only from what an idle player is
    // given.
    RunSeconds(4);
    EXPECT_EQ(Hero().Get<ExperienceComponent>().CurrentLevel, 1);
    RunSeconds(2);
    EXPECT_EQ(Hero().Get<ExperienceComponent>().CurrentLevel, 2);
}

// The lesson's list is one of its own; the pool that follows is the hero's own list itself, not a copy of it.
TEST_F(Tutorial, TheFirstLevelUpDrawsOnTheOneAbilityAndThenOnTheHerosOwnList) {
    StartLesson("upgrade", "rules: {initRules: [{type: StoryLevelUpConfigRule, config: scenarios/level_up}],"
                           " gameplayRules: []}");
    auto& fever = *Content::Load<AbilityData>("abilities/fever/level1");
    // Both references are held over the frames that follow, so the last checks read the components
    // as they are after the level-up.
    const auto& upgrades = Filter<HeroUpgradesConfigurationComponent>(WorldProvider::GameWorld()).First().get<1>();
    const auto& configuration = Hero().Get<LevelUpConfigurationComponent>();
    EXPECT_THAT(*configuration.AbilitiesPool, ElementsAre(AssetRef<AbilityData>(fever)));
    // Narrowing the hero's pool to one ability must leave this list whole, because later offers
    // draw on it.
    EXPECT_EQ(upgrades.Abilities->size(), upgrades.Config->SharedAbilities().size() + upgrades.SelfAbilities->size())
        << "the scenario's list keeps all it offers";
    Globals<GivePlayerNormalUpgradesEvent>::PublishDelayed(WorldProvider::ScenarioWorld());
    RunFrames(3);
    // The test must stop here if no offer came, since the step after it resumes the game in place
    // of the screen.
    ASSERT_TRUE(TimeTracker::Instance()->IsPaused()) << "the offer is up";
    // As the level-up screen does once a card is taken.
    TimeTracker::Instance()->UnpauseGame();
    RunFrames(2);
    EXPECT_TRUE(NextLessonStarted());
    RunSeconds(1);
    const Filter<DepletingTimerComponent> clocks(WorldProvider::GuiWorld());
    ASSERT_EQ(clocks.Count(), 1);
    EXPECT_TRUE(clocks.First().get<1>().Timer->GetObject().Find("Mark")) << "the lesson's own countdown to the portal";
    // Equal contents would not be enough: a change made through one of these three lists has to
    // show in the others.
    EXPECT_TRUE(configuration.AbilitiesPool.SharesWith(configuration.SelfAbilitiesPool));
    EXPECT_TRUE(configuration.SelfAbilitiesPool.SharesWith(upgrades.SelfAbilities));
}

TEST_F(Tutorial, TheFirstLessonHoldsTheStageForAHeroWhoHasNoDashYet) {
    StartRun("orphan", "scenarios/registry/tutorial");
    RunUntil([] { return Hero().IsAlive(); });
    EXPECT_FALSE(Hero().Has<DashAbilityComponent>());
    RunSeconds(5);
    EXPECT_TRUE(Hero().Has<TutorialTag>());
    EXPECT_TRUE(Scenario().Get<ScenarioTimerComponent>().IsPaused);
    EXPECT_TRUE(Scenario().Get<WavesDataComponent>().IsPaused);
    // The counter reached 1, where events due from the beginning start, and has stood still for
    // the rest of the five seconds. The timer and the waves have a pause flag each, so both are
    // checked above.
    EXPECT_EQ(Scenario().Get<ScenarioTimerComponent>().ScenarioTimeInSeconds, 1);
}

} // namespace
} // namespace dravelund
