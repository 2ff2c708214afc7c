/*
 * Plays stages to their end and checks how they are left: through a portal, by a win, a loss or a
 * restart, and what each way records. The fixture's Start opens a stage and subscribes two
 * counters to the end screen's win events; the portal tests then wait for the portal, put the hero
 * on it and read the counters. Other tests publish the end events directly and compare the stored
 * user data, wallet or log with values noted beforehand. Two plain tests at the end check the
 * portal's spawn time and a damage-per-second property without a stage.
 */
#include "backends/analytics/properties.h"
#include "commerce/monetisation/analytics/events/run_events.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/heat_maps/heat_map_components.h"
#include "core/ecs/heat_maps/heat_maps.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/label.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/statistics_components.h"
#include "gameplay/combat/triggers/rect_triggers.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/descent/heat_condition.h"
#include "meta/results/game_result_module.h"
#include "meta/startup/game_startup_service.h"
#include "playtest/publisher.h"
#include "scenario/portal/portal_entity.h"
#include "scenario/rules/stage_transition_rules.h"
#include "scenario/scenario_events.h"
#include "scenario/stage_events/stage_event.h"
#include "scenario/waves/wave_components.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/records/hero_records.h"
#include "shell/storage/records/user_records.h"
#include "shell/storage/storage_service.h"
#include "shell/storage/wallet/wallet_provider.h"
#include "shell/widgets/gui_timer.h"
#include "support/stage_test.h"
#include "ui/run/game_end/game_end_view_model.h"
#include "ui/run/world/gui_components.h"

#include <limits>

namespace dravelund {
namespace {

using playtest::RecordedEvents;
using testing::Contains;
using testing::HasSubstr;

// The story rule is the one gameplay rule, so portal and countdown come from it. The text has no
// closing comma, which lets a test append further scenario keys.
constexpr auto StoryPortal = "rules: {initRules: [], gameplayRules: [{type: StoryStageTransitionRule, "
                             "portalStageEvent: {type: PortalStageEvent}, timerPrefab: ui/run/hud/timers/countdown}]}";
// Three seconds of waves that bring nobody.
constexpr auto ShortPlan = "waves: [{time: [0, 0.05]}]";

class StageEnd : public StageTest {
protected:
    // The counters are not reset here. A test that starts several stages must set them back to
    // zero between them.
    void Start(const std::string& plan, const std::string& scenario) {
        StartStage(plan, scenario);
        auto& gameEnd = Resolve<GameEndViewModel>();
        gameEnd.OnShowWinEffectEvent.Subscribe(&_listener, [this] { ++Wins; });
        gameEnd.OnShowWinEffectAndLoadNextStageEvent.Subscribe(&_listener, [this] { ++NextStages; });
    }

    // Gives null while no portal exists, so callers wait before using the result.
    static Ref<PortalEntity> Portal() {
        const auto portals = Scenes::FindAll<PortalEntity>();
        return portals.empty() ? nullptr : portals.front();
    }
    static Vec2 PositionOf(Entity entity) { return entity.Get<PositionComponent>().Position(); }
    static bool WavesPaused() { return Scenario().Get<WavesDataComponent>().IsPaused; }

    void WaitForPortal() {
        // A portal object can be found before it is initialised; the tests ask for its entity once
        // both hold.
        RunUntil([] { return Portal() && Portal()->Initialized(); });
    }
    // Needs an open portal and both counters at zero: a count left from before would end the wait
    // at once. Either outcome ends it, so the caller checks which one came.
    void EnterPortal() {
        Hero().Get<PositionComponent>().SetPosition(PositionOf(Portal()->GetEntity()));
        RunUntil([this] { return Wins + NextStages > 0; });
    }

    int Wins = 0, NextStages = 0;

private:
    Owner _listener;
};

TEST_F(StageEnd, ThePortalWaitsForTheLastEnemyAndOpensNearTheHero) {
    Start("", "rules: {}");
    const Entity enemy = NewEnemy("post");
    Globals<WaitForAllEnemiesToDieAndSpawnPortalCommand>::PublishDelayed(WorldProvider::ScenarioWorld());
    RunFrames(3);
    // The command is used up and the waves are stopped within three frames, although an enemy
    // still lives; just the portal is held back.
    EXPECT_TRUE(WavesPaused());
    EXPECT_FALSE(Portal());
    EXPECT_TRUE(Filter<WaitForAllEnemiesToDieAndSpawnPortalCommand>(WorldProvider::ScenarioWorld()).IsEmpty());

    Kill(enemy);
    WaitForPortal();
    // Absolute distances let the portal open on either side of the hero on each axis. Both axes
    // must lie between 4 and 6, with 0.01 for rounding.
    const Vec2 offset = glm::abs(PositionOf(Portal()->GetEntity()) - PositionOf(Hero()));
    for (const float axis : {offset.x, offset.y}) {
        EXPECT_GE(axis, 4 - 0.01f);
        EXPECT_LE(axis, 6 + 0.01f);
    }
    EXPECT_TRUE(WavesPaused());
}

// The arrival portal is drawn through its entity, and goes with it once its time is up.
TEST_F(StageEnd, TheArrivalPortalGoesWithItsEntity) {
    Start("", "rules: {}");
    const auto arrivals = Scenes::FindAll<StartStagePortalEntity>();
    ASSERT_EQ(arrivals.size(), 1U);
    const Ref<StartStagePortalEntity>& arrival = arrivals.front();
    RunUntil([&arrival] { return arrival->Initialized(); });
    // Noted while the portal object still exists, since the entity's death is what the wait below
    // watches for.
    const Entity entity = arrival->GetEntity();
    const auto* object = entity.TryGet<RefComponent<GameObject>>();
    ASSERT_TRUE(object);
    EXPECT_EQ(object->Reference.Get(), &arrival->GetObject());
    EXPECT_TRUE(entity.Has<DestroySceneObjectOnEntityDestructionTag>());
    const auto* sprite = entity.TryGet<RefComponent<SpriteRenderer>>();
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->Reference.Get(), arrival->GetObject().GetComponent<SpriteRenderer>().Get());

    RunUntil([&entity] { return entity.IsDead(); }, 5);
    RunFrames(1);
    // The reference turns false once the object is destroyed, a frame after its entity died.
    EXPECT_FALSE(arrival);
}

// The hero never walks into an obstacle: a portal whose mouth lay on a tomb could not be entered, and the run would go
// on for ever. Here tombs fill every place that the portal may be drawn at, but for a strip at the top right.
TEST_F(StageEnd, ThePortalOpensWhereNoObstacleKeepsTheHeroFromIt) {
    Start("", "rules: {}");
    const ObstacleMapSystem& map = *ObstacleMapSystem::Instance();
    const Vec2 hero = PositionOf(Hero());
    const float cell = map.CellSize();
    // Takes the centre relative to the hero and half the size, both in world units. The half size
    // is turned into whole cells: with cells of 0.5, 2.5 units would make 5.
    const auto tomb = [&](Vec2 centre, Vec2 halfSize) {
        const Entity entity = WorldProvider::GameWorld().NewEntity();
        entity.Set(PositionComponent(hero + centre));
        entity.Set(HeatMapEntityComponent{.Width = static_cast<int>(halfSize.x / cell),
                                          .Height = static_cast<int>(halfSize.y / cell)});
        entity.Get<ObstacleMapEntityTag>();
        entity.Get<UpdateObstacleMapEvent>();
    };
    // Each tomb reaches from 2.5 to 7.5 units out on both axes, which covers the 4 to 6 range of
    // three of the four diagonals.
    for (const Vec2& side : {Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}})
        tomb(side * 5.f, {2.5f, 2.5f});
    // The fourth tomb covers 2.5 to 7.5 across but just 2 to 5 upwards, so the strip above 5 stays
    // free.
    tomb({5, 3.5f}, {2.5f, 1.5f});
    Globals<WaitForAllEnemiesToDieAndSpawnPortalCommand>::PublishDelayed(WorldProvider::ScenarioWorld());
    WaitForPortal();

    const Vec2 portal = PositionOf(Portal()->GetEntity());
    EXPECT_GE(portal.x - hero.x, 4 - 0.01f);
    EXPECT_LE(portal.x - hero.x, 6 + 0.01f);
    // The usual lower bound of 4 would put the portal on the tomb. Here it must be at least 5.55
    // up, which leaves a band of less than half a unit.
    EXPECT_GE(portal.y - hero.y, 5.1f + 0.45f);
    EXPECT_LE(portal.y - hero.y, 6 + 0.01f);
    const Rect mouth = Rect::Around(portal, {2.3f, 1.2f});
    // Both end cells are included in the loops, so a mouth that touches an obstacle's cell with
    // its edge fails as well.
    const Vec2i from = map.WorldToGrid(mouth.Min()), to = map.WorldToGrid(mouth.Max());
    for (int x = from.x; x <= to.x; ++x)
        for (int y = from.y; y <= to.y; ++y)
            EXPECT_EQ(map.HeatAt({x, y}), 0) << x << ", " << y;
}

TEST_F(StageEnd, AStoryPortalRecordsTheStageAndLeadsOnThroughTheWinEffect) {
    Start(ShortPlan, StoryPortal);
    const Filter<DepletingTimerComponent> countdowns(WorldProvider::GuiWorld());
    ASSERT_EQ(countdowns.Count(), 1);
    // The plan's times are in minutes: 0.05 * 60 gives the 3 seconds of the countdown.
    EXPECT_EQ(countdowns.First().get<1>().TotalTime, 3);
    EXPECT_EQ(countdowns.First().get<1>().Timer->GetObject().Find("Label")->GetComponent<Label>()->PlainText(), "00:03")
        << "a countdown to the portal";
    RunTo(3);
    WaitForPortal();
    // The hero is drawn to a point half a unit above the portal's position, not to the position
    // itself. It is noted before entering, while the portal is there to ask.
    const Vec2 mouth = PositionOf(Portal()->GetEntity()) + Vec2{0, 0.5f};
    EnterPortal();
    EXPECT_EQ(NextStages, 1);
    EXPECT_EQ(Wins, 0);
    EXPECT_TRUE(Hero().Has<AbilityUsageDisabledTag>());
    // The hero has shrunk to nothing by the time the win effect is reported.
    EXPECT_EQ(Hero().Get<ScaleComponent>().Scale(), 0);
    EXPECT_NEAR(glm::distance(PositionOf(Hero()), mouth), 0, 0.01f);
    EXPECT_EQ(StorageService::Instance().HeroesProvider().GetHeroData("orphan")->StoryModeData.CompletedStageNumber, 1);
    // The hero stays on the portal for these seconds, so a repeated report would show up in the
    // counter or as a second analytics event.
    RunSeconds(3);
    EXPECT_EQ(NextStages, 1) << "the portal reports the hero once";
    EXPECT_EQ(RecordedEvents(Data.Path(), "story_stage_complete", "Amplitude").size(), 1u);
}

// Wherever the hero's feet stand on the drawn pit, and whether the portal opened beneath a hero standing still or the
// hero stopped on it once it was open, the portal takes it.
TEST_F(StageEnd, ThePortalTakesAHeroStandingAnywhereOnItsPit) {
    // From the pit's centre: its middle, its back and front edges, its sides (the ring is 2.3 by 1.2 units as drawn).
    const std::vector<Vec2> places{{0, 0}, {0, 0.5f}, {0, -0.5f}, {1, 0}, {-1, 0}, {0.7f, 0.3f}};
    // Two ways of meeting the portal and six places make twelve stages, each started afresh.
    for (const bool openedBeneath : {true, false})
        for (const Vec2& place : places) {
            SCOPED_TRACE(testing::Message()
                         << (openedBeneath ? "opened beneath, " : "stopped on, ") << place.x << ", " << place.y);
            Start(ShortPlan, StoryPortal);
            RunTo(3);
            // The hero has to be in place while the portal is still opening, so it is enough here
            // that the portal exists. The other case waits until it is initialised.
            if (openedBeneath)
                RunUntil([] { return bool(Portal()); });
            else
                WaitForPortal();
            Hero().Get<PositionComponent>().SetPosition(PositionOf(Portal()->GetEntity()) + place);
            RunSeconds(4);
            EXPECT_EQ(NextStages, 1);
            // Start leaves the counters alone; without this the next place would begin with a
            // count of 1.
            Wins = NextStages = 0;
        }
}

// As the player sees it: the pit from the ink of its rim along the lines through the portal's pivot, in its idle frame
// at the portal's scale, and the hero's figure from the bounds of its idle frame. The portal takes a hero who stops
// with his feet just short of the front rim and his body over the pit, and not one whose figure only brushes the rim.
TEST_F(StageEnd, ThePortalTakesAHeroWhoseBodyStandsOverItsPitButNotOneThatBrushesItsRim) {
    const auto open = [this] {
        Start(ShortPlan, StoryPortal);
        RunTo(3);
        WaitForPortal();
        RunSeconds(1); // Until it idles, as the player found it.
    };
    open();
    const AssetRef<Sprite> idle = Content::Load<Sprite>("art/effects/exit_portal/Idle/0");
    const Bitmap pixels = idle->ReadPixels();
    const Vec2i pivot(idle->Shape().Pivot);
    // Nearly opaque pixels count as ink, so fainter ones outside the rim are passed over and do
    // not widen the pit.
    const auto ink = [&pixels](Vec2i at) { return pixels.At(at).a >= 217; };
    // Four scans run inwards from the borders along the pivot's row and column, and each stops at
    // the first ink. They rely on the idle frame having ink on both lines.
    Vec2i low(0), high = pixels.Size() - 1;
    while (!ink({low.x, pivot.y}))
        ++low.x;
    while (!ink({high.x, pivot.y}))
        --high.x;
    while (!ink({pivot.x, low.y}))
        ++low.y;
    while (!ink({pivot.x, high.y}))
        --high.y;
    // World units per pixel: at a scale of 1 and 100 pixels per unit, a pixel would be 0.01 units
    // wide.
    const float scale = Portal()->GetTransform().LossyScale().x / idle->Shape().PixelsPerUnit;
    const Vec2 pit = Vec2(high + 1 - pivot) * scale; // The rim's reach to the right and up.
    // No extra pixel is added on this side, because low already names its pixel's outer edge. With
    // the pivot at 50, a low of 20 and a high of 79 both give 30 pixels.
    const float front = static_cast<float>(pivot.y - low.y) * scale;
    const Filter<HeroTriggerRectComponent> triggers(WorldProvider::GameWorld());
    ASSERT_EQ(triggers.Count(), 1);
    const HeroTriggerRectComponent& trigger = triggers.First().get<1>();
    EXPECT_TRUE(trigger.IsPit);
    // Left and right are each held against half the width, so the trigger must be centred on the
    // pivot as well as being the right size.
    for (const float reach : {pit.x, static_cast<float>(pivot.x - low.x) * scale})
        EXPECT_NEAR(reach, trigger.Rect.Width / 2, 0.05f) << "the trigger holds the pit as drawn";
    for (const float reach : {pit.y, front})
        EXPECT_NEAR(reach, trigger.Rect.Height / 2, 0.05f);
    // These bounds are relative to the hero's feet, so adding a place's feet gives the figure as
    // it stands there.
    const Rect figure = Content::Load<Sprite>("art/heroes/orphan/Idle/0")->Bounds();

    // In the third place the feet are set so that the figure's left edge lands at pit.x - 0.2,
    // that is 0.2 inside the rim. The fourth lies within the pit's bounding box but outside its
    // ellipse: 0.92 squared twice is about 1.69, more than 1.
    const struct {
        std::string where;
        Vec2 feet; // From the pit's middle.
        bool taken;
    } places[] = {
        {"the feet just under the front rim", {0, -front - 0.15f}, true},
        {"the same, a little to the side", {0.3f, -front - 0.15f}, true},
        {"the figure's near side over the side rim", {pit.x - figure.X - 0.2f, 0}, false},
        {"at the corner of the pit's bounds", pit * 0.92f * Vec2(1, -1), false},
    };
    for (const auto& [where, feet, taken] : places) {
        SCOPED_TRACE(where);
        const Rect drawn{feet.x + figure.X, feet.y + figure.Y, figure.Width, figure.Height};
        // These checks guard the places themselves. A hero who is taken must be drawn over the
        // pit's middle and past its back rim, and one who is not must still overlap the pit's
        // bounds, so that the refusal is a near miss.
        if (taken) {
            EXPECT_TRUE(drawn.Contains({}) && drawn.Max().y > pit.y) << "the body covers the pit";
        } else {
            EXPECT_TRUE(drawn.Overlaps(Rect::Between(-pit, pit))) << "the figure meets the rim";
        }
        open();
        Hero().Get<PositionComponent>().SetPosition(PositionOf(Portal()->GetEntity()) + feet);
        // A fixed wait is used because half the places expect nothing to happen.
        RunSeconds(4);
        EXPECT_EQ(NextStages, taken ? 1 : 0);
        Wins = NextStages = 0;
    }
}

TEST_F(StageEnd, TheStagesEndWaitsForTheBossOfItsLastWave) {
    Start("waves: [{time: [0, 0.05], waveParts: [{type: BurstWavePart, enemyData: stage/boss}]}]", StoryPortal);
    // The plan ends at 3 seconds, so by 5 the portal would be due if the boss did not hold it
    // back.
    RunTo(5);
    ASSERT_EQ(CountOf("boss"), 1);
    EXPECT_FALSE(Portal());
    Kill(Enemies().front());
    WaitForPortal();
}

// The Bone Crown never walks: it is brought to the hero, inside a ring, and the night's portal waits for it.
TEST_F(StageEnd, TheBoneCrownRisesBesideTheHeroInItsRingAndHoldsThePortalUntilItFalls) {
    Start(ShortPlan, StoryPortal);
    const Vec2 hero = PositionOf(Hero());
    const Filter<ObstacleMapEntityTag, HeatMapEntityComponent> obstacles(WorldProvider::GameWorld());
    // Counted before the boss comes, so the checks below compare differences and do not depend on
    // how many obstacles the map has.
    const int tombs = obstacles.Count();
    Globals<StartStageEventEvent>::Publish(WorldProvider::ScenarioWorld(),
                                           {Content::Load<BaseStageEvent>("events/events/skeleton")});
    RunSeconds(1);
    const auto bosses = Filter<BossTag>(WorldProvider::GameWorld()).Entities();
    ASSERT_EQ(bosses.size(), 1u);
    const Entity boss = bosses.front();
    // Measured from where the hero stood before the event. Absolute values allow the boss on
    // either side, 3.5 units across and 0.5 or 1.5 up or down.
    const Vec2 offset = glm::abs(PositionOf(boss) - hero);
    EXPECT_NEAR(offset.x, 3.5f, 0.05f) << "beside the hero, not off the screen";
    EXPECT_TRUE(std::abs(offset.y - 1.5f) < 0.05f || std::abs(offset.y - 0.5f) < 0.05f) << offset.y;
    EXPECT_TRUE(WavesPaused());
    EXPECT_TRUE(Hero().Has<InputEnabledTag>()) << "the controls come back after the flash";
    ASSERT_TRUE(Hero().Has<InsideAreaTeleportationComponent>());
    // Copied now, because the component leaves the hero when the boss falls.
    const Rect ring = Hero().Get<InsideAreaTeleportationComponent>().AreaRect;
    EXPECT_NEAR(glm::distance(ring.Center(), PositionOf(boss)), 0, 0.01f);
    EXPECT_EQ(obstacles.Count(), tombs + 1) << "one under the boss";

    // A second past the end of the plan, and two more below, give a portal that did not wait time
    // to show itself.
    RunTo(4);
    RunSeconds(2);
    EXPECT_FALSE(Portal()) << "the night's end does not open the way past a living boss";
    // The boss may not be alone, and the portal waits for the last enemy, so whoever is left is
    // killed.
    for (const Entity enemy : Enemies())
        Kill(enemy);
    WaitForPortal();
    EXPECT_FALSE(boss.IsAlive());
    EXPECT_FALSE(Hero().Has<InsideAreaTeleportationComponent>()) << "the ring goes with the boss";
    EXPECT_EQ(obstacles.Count(), tombs);
}

TEST_F(StageEnd, TheLastPortalWinsTheRunAndTheCloseCountsItOnce) {
    Launch();
    UserData& user = StorageService::Instance().User().Data();
    // Starts above zero so that the reset to 0 by the win can be seen.
    user.LoseStreak = 2;
    const int completed = user.GameCompleted, finished = user.GamesFinished;
    // With one stage in the run its portal is the last, and it leads to the win and not to the
    // next stage.
    Start(ShortPlan, std::string(StoryPortal) + ", stagesCount: 1");
    RunTo(3);
    WaitForPortal();
    EnterPortal();
    // Two frames more let the close be counted, and a second count would break the sums below.
    RunFrames(2);
    EXPECT_EQ(Wins, 1);
    EXPECT_EQ(NextStages, 0);
    EXPECT_EQ(user.GameCompleted, completed + 1);
    EXPECT_EQ(user.GamesFinished, finished + 1);
    EXPECT_EQ(user.LoseStreak, 0);
}

TEST_F(StageEnd, ALossRaisesTheStreakAndPaysTheRunOutsideTryMode) {
    Start("", "rules: {}");
    UserData& user = StorageService::Instance().User().Data();
    user.LoseStreak = 2;
    Hero().Set(CollectedCoinsComponent{40});
    const auto gold = StorageService::Instance().Wallet().GetCurrency(CurrencyEnum::Gold).Value();
    // The event names no win and counts as a loss: the streak goes from 2 to 3.
    Globals<GameCompleteEvent>::PublishDelayed(WorldProvider::ScenarioWorld(), {.ShowGameResultScreen = true});
    RunFrames(2);
    EXPECT_EQ(user.LoseStreak, 3);
    // The run's coins, and twice as many again from the result screen.
    EXPECT_EQ(StorageService::Instance().Wallet().GetCurrency(CurrencyEnum::Gold).Value(), gold + 3 * 40);
    EXPECT_TRUE(TimeTracker::Instance()->IsPaused());
}

TEST_F(StageEnd, ARestartCountsTheRunAndLoadsTheGameSceneAfreshFromTheFirstStage) {
    Start("", "rules: {}");
    GoToNextStage();
    // The next stage must have finished loading, so that the restart is met by an idle loader and
    // a settled hero.
    RunUntil([] { return !SceneLoader::GetInstance().IsLoading(); });
    ASSERT_EQ(GameProgressionTracker::GetInstance().GameProgression.GetStageIndex(), 1);
    const int finished = StorageService::Instance().User().Data().GamesFinished;
    // Hero() gives whoever is current, so the old hero is kept to see it go. Without that check
    // the wait below could end at once on the hero who is still there.
    const Entity leaving = Hero();
    Globals<GameCompleteEvent>::PublishDelayed(WorldProvider::ScenarioWorld(), {.Restart = true});
    RunUntil([&] { return leaving.IsDead() && Hero().IsAlive(); });
    EXPECT_EQ(StorageService::Instance().User().Data().GamesFinished, finished + 1);
    // The run had reached index 1, so 0 shows a new progression and not just a reloaded scene.
    EXPECT_EQ(GameProgressionTracker::GetInstance().GameProgression.GetStageIndex(), 0);
    EXPECT_FALSE(TimeTracker::Instance()->IsPaused());
}

TEST_F(StageEnd, TheHeatLeaderboardJudgesTheHeroAsTheWinFindsThem) {
    Start("", "rules: {}");
    Resolve<IGameStartupService>().SetHeatConfiguration(
        HeatConfiguration({{Content::Load<HeatCondition>("descent/heat/health"), 2}}, 10));
    // Get adds the handler to the scenario, and its result is not needed. The wins below are
    // judged through it.
    Scenario().Get<IncreaseDescentWorldHeatLevelOnVictoryHandler>();
    // The win's screen holds the clock; each try here starts the stage's clock again.
    const auto win = [&] {
        Globals<HeroWinEvent>::PublishDelayed(WorldProvider::ScenarioWorld());
        RunUntil([] { return TimeTracker::Instance()->IsPaused(); }, 5);
        TimeTracker::Instance()->UnpauseGame();
    };
    win();
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("Stage finished too soon.")));
    // The checks come in a fixed order, time, level, then kills, and the first that fails is the
    // one logged. Each try therefore mends one thing to bring out the next.
    RunSeconds(181);
    win();
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("Level is too low. 1")));
    Hero().Get<ExperienceComponent>().CurrentLevel = 25;
    Hero().Get<KillCountComponent>().KillCount = 999;
    win();
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("Too few kills. 999")));
    // 999 kills are refused and 1500 are enough; the exact limit between them is not pinned down
    // here.
    Hero().Get<KillCountComponent>().KillCount = 1500;
    win();
    RunFrames(3);
    // The score is the 2 given to the health condition above.
    EXPECT_THAT(Logged(LogLevel::Warning), Contains(HasSubstr("Reporting Heat score of 2")));
}

TEST(StageTransition, ThePortalOpensAtTheWholeSecondsOfTheWavesAndNeverInTheEndlessMode) {
    constexpr int never = std::numeric_limits<int>::max();
    // Fractions are cut, so 90.7 opens the portal at 90. A duration beyond the int range, about
    // 2.1 billion, cannot be converted and means never, as does the endless mode whatever its
    // duration.
    const struct {
        float Duration;
        bool Endless;
        int Expected;
    } cases[] = {{90.7f, false, 90},
                 {0, false, 0},
                 {std::numeric_limits<float>::max(), false, never},
                 {240, true, never},
                 {1e12f, false, never}};
    for (const auto& [duration, endless, expected] : cases)
        EXPECT_EQ(StageTransitionRule::PortalSpawnTime(duration, endless), expected) << duration;
}

TEST(RunAnalytics, AnAbilityOwnedForNoWholeSecondSendsADamagePerSecondThatIsNotFinite) {
    // Compared as text, because a NaN is not equal even to itself. The property is damage divided
    // by time owned: 120 / 4 is 30, 120 / 0 is infinity, and 0 / 0 is NaN.
    const auto dps = [](float damage, float owned) {
        return AbilityUsageAnalyticsEvent("ice_lance", damage, owned).Properties().At("dps").ToString();
    };
    EXPECT_EQ(dps(120, 0), AnalyticsValue(std::numeric_limits<float>::infinity()).ToString());
    EXPECT_EQ(dps(0, 0), AnalyticsValue(std::numeric_limits<float>::quiet_NaN()).ToString());
    EXPECT_EQ(dps(120, 4), AnalyticsValue(30.f).ToString());
}

} // namespace
} // namespace dravelund
