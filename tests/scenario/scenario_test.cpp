/*
 * Drives whole stages through the real game loop and checks what the run keeps: its clock and
 * shown time, planned events, the hero's upgrades, the ground and the handling of deaths. A test
 * starts a stage, changes components or publishes an event, runs frames or seconds so that the
 * systems can answer, and reads the result back from the hero or the scenario entity. Values to be
 * compared across a stage change are noted before it, because the hero and the scenario are looked
 * up afresh afterwards.
 */
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/rule_components.h"
#include "gameplay/combat/run_components.h"
#include "gameplay/combat/run_events.h"
#include "gameplay/combat/stats/stat_upgrade_data.h"
#include "gameplay/combat/world/map_ground.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "meta/hero/base_mind_modifier.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/map_data.h"
#include "scenario/run_scenario.h"
#include "scenario/scenario_components.h"
#include "scenario/scenario_events.h"
#include "scenario/stage_events/stage_event.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "support/stage_test.h"
#include "ui/run/game_end/game_end_view_model.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Stage : public StageTest {
protected:
    // The shown time is the timer component's own counter and can lag behind ScenarioTime().
    static int ShownTime() { return Scenario().Get<ScenarioTimerComponent>().ScenarioTimeInSeconds; }
    static float Health() { return Hero().Get<HealthComponent>().CurrentHealth; }
    static float PickUpRange() { return Hero().Get<PickUpRangeComponent>().GetClampedValue(); }
    static bool IsPaused() { return TimeTracker::Instance()->IsPaused(); }
    static GameProgressionData& Progression() { return GameProgressionTracker::GetInstance().GameProgression; }
    static int ShownGroundCells() {
        // Each renderer adds 0 or 1; those switched off or on another layer add nothing.
        int cells = 0;
        for (const Ref<SpriteRenderer>& renderer : Scenes::FindAll<SpriteRenderer>())
            cells += renderer->GetObject().Layer() == "Ground" && renderer->IsActiveAndEnabled();
        return cells;
    }
};

TEST_F(Stage, TheClockStartsLateAndTheShownTimeCatchesUpWithLeaps) {
    StartStage();
    // After 1.8 seconds the clock still reads 0, and after 3.5 it reads about 1.5, so it starts
    // some two seconds late.
    RunSeconds(1.8);
    EXPECT_EQ(ScenarioTime(), 0);
    RunSeconds(1.7);
    EXPECT_NEAR(ScenarioTime(), 1.5f, 0.1f);
    EXPECT_EQ(ShownTime(), 1);

    // With the timer paused, ordinary seconds do not mix with the leap. The shown time then climbs
    // one second a frame: 1 becomes 11 after ten frames and stops at 61, which is 1 + 60.
    Scenario().Get<ScenarioTimerComponent>().IsPaused = true;
    Globals<ChangeScenarioTimeEvent>::PublishDelayed(WorldProvider::ScenarioWorld(), {60});
    RunFrames(10);
    EXPECT_EQ(ShownTime(), 11);
    RunSeconds(3);
    EXPECT_EQ(ShownTime(), 61);

    // Going back 100 from about 61 would pass zero. The clock is held at 0, while the shown time
    // comes to rest on 1.
    Globals<ChangeScenarioTimeEvent>::PublishDelayed(WorldProvider::ScenarioWorld(), {-100});
    RunSeconds(3);
    EXPECT_EQ(ScenarioTime(), 0);
    EXPECT_EQ(ShownTime(), 1);
}

TEST_F(Stage, ThePlansEventsWaitForTheirWholeSecond) {
    StartStage("gameEvents: [{stageEvent: {}, time: 30.9, probability: 0.5}]");
    const Filter<PendingStageEventComponent> pending(WorldProvider::ScenarioWorld());
    ASSERT_EQ(pending.Count(), 1);
    const auto [holder, event] = pending.First();
    // The fraction is cut off, not rounded: 30.9 gives 30, not 31.
    EXPECT_EQ(event.StartTime, 30);
    EXPECT_EQ(event.Probability, 0.5f);
}

TEST_F(Stage, TheHeroArrivesWithTheSoulsUpgradesAndOnlyTheDescentHasHeat) {
    Launch();
    const StatUpgradeData& health = *Content::Load<StatUpgradeData>("soul/stats/maxHealth");
    // The level must be set before the stage starts, since the hero's health is checked as soon as
    // the stage is up.
    health.SetCurrentLevel(3);
    const HeatConfiguration heat({{Content::Load<HeatCondition>("descent/heat/health"), 2}}, 10);
    // The same heat is in place for both starts below. The ordinary stage leaves the coins gain at
    // 100, and the descent raises it to 120.
    Resolve<IGameStartupService>().SetHeatConfiguration(heat);

    StartStage();
    EXPECT_GT(Health(), 100);
    EXPECT_EQ(Health(), Hero().Get<MaxHealthComponent>().GetClampedValue());
    EXPECT_EQ(Hero().Get<CoinsGainComponent>().GetClampedValue(), 100);

    StartRun("orphan", "scenarios/registry/descent1");
    RunFrames(2);
    EXPECT_EQ(Scenario().Get<ScenarioModifiersComponent>().ExtraEnemyHealth, 30);
    EXPECT_EQ(Hero().Get<CoinsGainComponent>().GetClampedValue(), 120);
}

// A try run lends its modifiers only to a hero whose mind could have held them.
TEST_F(Stage, ATryRunAddsItsMindModifiersToAHeroWithAMindOnly) {
    StartStage();
    const float critical = Hero().Get<CriticalHitChanceComponent>().GetClampedValue();
    // The stranger is the orphan's hero with another characterId, so a difference in the results
    // comes from that id and not from the base stats.
    WriteContent("strangers", "stranger: {like: heroes/orphan/hero, characterId: stranger}");
    const MindModifiers lent{Content::Load<BaseMindModifier>("mind/modifiers/force4"),
                             Content::Load<BaseMindModifier>("mind/modifiers/critical4")};
    const auto tryWith = [&](const std::string& hero) {
        auto& startup = Resolve<IGameStartupService>();
        HeroData& data = *Content::Load<HeroData>(hero);
        startup.SetTryScenario(*Content::Load<RunScenario>("stage/run"), data,
                               *Content::Load<SkinData>("heroes/orphan/defaultSkin"), lent);
        // The earlier run's tracker has to go before the scene loads, or the try run would meet
        // that run's progression.
        if (GameProgressionTracker::Exists()) GameProgressionTracker::DeleteTracker();
        RunFrames();
        Scenes::Load("scenes/game");
        RunUntil([] { return Hero().IsAlive(); });
        // Try mode must last until the hero is alive, as the hero takes the modifiers on arrival.
        // Reverting it here keeps it out of the next call.
        startup.RevertTryMode();
        return std::pair(Hero().Get<ForceComponent>().GetClampedValue(),
                         Hero().Get<CriticalHitChanceComponent>().GetClampedValue());
    };
    // The modifiers add 12 to a force of 100, and 5 to the critical chance measured in the
    // ordinary stage above.
    EXPECT_EQ(tryWith("heroes/orphan/hero"), std::pair(112.f, critical + 5));
    EXPECT_EQ(tryWith("strangers/stranger"), std::pair(100.f, critical));
}

TEST_F(Stage, TheHeroCarriesItemsTalliesAndBoughtRangeToTheNextStage) {
    StartStage();
    const float range = PickUpRange();
    // Kept for its address alone, to tell the next stage's map from this one; it is not
    // dereferenced.
    const MapData* map = Scenario().Get<RefComponent<MapData>>().Reference.Get();
    Give("abilities/hare/level2");
    Hero().Set(LivesComponent{1});
    Hero().Set(ExperienceComponent{3, 7});
    Hero().Set(CollectedCoinsComponent{120.5f});
    Hero().Get<UpgradedPickUpRangeComponent>().CurrentLevel = 2;
    // Health is the one value here that must not be carried: the next stage starts at 100 again.
    Hero().Get<HealthComponent>().CurrentHealth = 50;
    // The frame lets the new ability and levels take hold before the speed is noted.
    RunFrames();
    const float speed = Hero().Get<SpeedComponent>().GetClampedValue();

    GoToNextStage();
    RunFrames(2);
    EXPECT_EQ(Progression().GetStageIndex(), 1);
    EXPECT_NE(Scenario().Get<RefComponent<MapData>>().Reference.Get(), map);
    EXPECT_EQ(Hero().Get<ExperienceComponent>().CurrentLevel, 7);
    EXPECT_EQ(Hero().Get<CollectedCoinsComponent>().Amount, 120.5f);
    EXPECT_EQ(Hero().Get<LivesComponent>().Lives, 1);
    EXPECT_EQ(Hero().Get<SpeedComponent>().GetClampedValue(), speed);
    EXPECT_EQ(Health(), 100);
    // The two levels add up on the base range instead of compounding: 1 + 0.9 + 1.4 is 3.3 times,
    // where 1.9 * 2.4 would be 4.56. That is why the range is noted before the level is set.
    EXPECT_FLOAT_EQ(PickUpRange(), range * (1 + 0.9f + 1.4f));
    std::vector<std::string> abilities;
    for (const Entity ability : Hero().Get<InventoryComponent>().Abilities)
        abilities.push_back(ability.Get<AbilityComponent>().AbilityDataRef->AbilityId());
    // The order counts too: the starting ability comes first, then the one given, and neither may
    // appear twice.
    EXPECT_THAT(abilities, ElementsAre("ice_lance", "hare"));
}

TEST_F(Stage, EachStageHandsTheWorldItsMapToLayTheGroundFrom) {
    // Both lambdas look the scenario up on each call, so after the stage change they read the new
    // stage's references.
    const auto ground = [] { return Scenario().Get<RefComponent<MapGround>>().Reference.Get(); };
    const auto map = [] { return Scenario().Get<RefComponent<MapData>>().Reference.Get(); };
    StartStage();
    EXPECT_EQ(ground(), map());
    // Nine cells make a block of three by three.
    EXPECT_EQ(ShownGroundCells(), 9);
    GoToNextStage();
    EXPECT_EQ(ground(), map());
    EXPECT_EQ(ShownGroundCells(), 9);
}

TEST_F(Stage, TheImmortalChestsGroundKeepsAWiderBlock) {
    StartStage("", "gameMode: ImmortalChest");
    // 49 cells make a block of seven by seven, against the usual three by three.
    EXPECT_EQ(ShownGroundCells(), 49);
}

TEST_F(Stage, NothingComesAfterTheLastStage) {
    StartStage("", "stagesCount: 1");
    const Entity hero = Hero();
    Globals<LoadNextStageEvent>::PublishDelayed(WorldProvider::ScenarioWorld());
    RunSeconds(5);
    // Stages count from 0, so a run of one stage has no index 1. The request ends in exactly one
    // error, and the index stays at 0.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot load next stage 1. Stages count: 1")));
    EXPECT_EQ(Progression().GetStageIndex(), 0);
    // The hero noted before the request is still alive, so the stage was not left.
    EXPECT_TRUE(hero.IsAlive());
}

TEST_F(Stage, ADeathPausesTheRunUntilItsFirstAnswer) {
    StartStage();
    auto& gameEnd = Resolve<GameEndViewModel>();
    int shown = 0;
    gameEnd.OnShowDeathEffectEvent.Subscribe(this, [&] { ++shown; });
    Kill(Hero());
    RunSeconds(1);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(shown, 1);

    // Raised twice on purpose: the second answer must not count, which the single resurrection
    // below shows.
    gameEnd.ReviveEvent.Raise();
    gameEnd.ReviveEvent.Raise();
    RunFrames();
    EXPECT_EQ(Health(), 100);
    // A frame has already run, so slightly less than the full 10 may be left.
    EXPECT_NEAR(Hero().Get<InvincibilityEffectComponent>().LeftDuration, 10, 0.1);
    EXPECT_EQ(Hero().Get<HeroResurrectionsTrackerComponent>().AdResurrectionsCount, 1);

    Kill(Hero());
    RunFrames();
    EXPECT_EQ(shown, 2);
    // Reviving does not take the first death back, so the second makes two.
    EXPECT_EQ(Hero().Get<DeathsCountComponent>().DeathsCount, 2);
    gameEnd.GameOverEvent.Raise();
    // No frame runs in between: the answer itself lifts the pause.
    EXPECT_FALSE(IsPaused());
}

TEST_F(Stage, ADeathThatLeadsToTheCreditsIsNotCountedAndCannotBeUndone) {
    StartStage();
    auto& gameEnd = Resolve<GameEndViewModel>();
    bool rolled = false;
    gameEnd.OnShowDeathEffectToCreditsEvent.Subscribe(this, [&] { rolled = true; });
    // Get adds the component to the new entity. The marker is on an entity of its own, not on the
    // hero, and must be there before the death.
    WorldProvider::GameWorld().NewEntity().Get<DeathToCreditsComponent>();
    Kill(Hero());
    RunFrames();
    // The revive is raised after the death was handled, yet the pause stays.
    gameEnd.ReviveEvent.Raise();
    EXPECT_TRUE(rolled);
    EXPECT_TRUE(IsPaused());
    EXPECT_EQ(Hero().Get<DeathsCountComponent>().DeathsCount, 0);
}

} // namespace
} // namespace dravelund
