/*
 * Starts stage events written for the test on a running stage and, as time passes, counts what
 * they leave in the world: projectiles, meteors, enemies and moons. Start publishes an event to
 * the scenario world, which runs it from there, while the canvas test builds its own run and
 * starts and stops the event by hand. The waits are chosen against the durations in SetUp's
 * content, so a change to one means checking the other.
 */
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/utils/instantiator.h"
#include "engine/base/owner.h"
#include "engine/content/authored.h"
#include "engine/content/content.h"
#include "engine/ecs/filter.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/projectiles/falling_projectiles.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/camera/camera_controller.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/vfx/blood_moon_view.h"
#include "kit/vfx/interface_effects.h"
#include "scenario/run_listener.h"
#include "scenario/run_start.h"
#include "scenario/scenario_events.h"
#include "scenario/stage_events/hazard_events.h"
#include "scenario/stage_events/stage_event.h"
#include "shell/storage/i_storage_service.h"
#include "support/stage_test.h"
#include "ui/run/hud/hud_panels.h"

namespace dravelund {
namespace {

class HazardEvents : public StageTest {
protected:
    void SetUp() override {
        WriteContent("hazards", R"(
wind: {like: abilities/hurricane/hurricane, duration: 3}
gust: {type: HurricaneWeaponLogic, hurricaneProjectileData: wind, moveSpeed: 3, period: 2, amplitude: 1,
       damageTickRate: 0.5}
hurricane: {type: HurricaneEvent, limitDuration: true, duration: 5, projectileCount: 2, minSpawnRate: 0.1,
            hurricaneWeaponLogic: gust}
change_map: {type: ChangeMapEvent, newMap: maps/graveyard/orphan,
             cameraShakingConfig: {type: CameraShakingConfig, intensity: 0.35, duration: 0.6, smoothingCurve: [1, 0.6, 0]}}
rain: {like: events/events/blood_rain, timeBetweenShots: 0.4, duration: 0.5}
no_rain: {like: events/events/blood_moon, limitDuration: true, duration: 5, spawnRate: 100, bloodRainAbility: rain,
          bloodRainAbilityRate: 1, bloodRainAmount: 0}
rain_of_three: {like: no_rain, bloodRainAmount: 2.5}
meteors: {like: no_rain, spawnRate: 1, duration: 2}
)");
        StartStage();
    }
    static void Start(const std::string& event) {
        Globals<StartStageEventEvent>::Publish(WorldProvider::ScenarioWorld(),
                                               {Content::Load<BaseStageEvent>("hazards/" + event)});
    }
    // The hero's abilities are off, so every projectile is the event's.
    static int Projectiles() { return Filter<ProjectileComponent>(WorldProvider::GameWorld()).Count(); }
};

TEST_F(HazardEvents, HurricanesKeepToTheirCountWhileAliveAndStopComingWithTheEvent) {
    // Each hurricane lives 3 seconds and the event 5. At 2.3 seconds the first two still blow; by
    // 3.8 they have ended and been replaced; by 9.8 even one risen just before the stop is long
    // gone.
    Start("hurricane");
    RunSeconds(2.3);
    EXPECT_EQ(Projectiles(), 2) << "twenty intervals, but two alive at most";
    RunSeconds(1.5);
    EXPECT_EQ(Projectiles(), 2) << "those that ended made room for others";
    RunSeconds(6);
    EXPECT_EQ(Projectiles(), 0) << "none after the stop, and those that were there have blown out";
}

TEST_F(HazardEvents, AHurricaneHeadsForTheHeroAndOneRisingOnTheHeroGoesNowhere) {
    // From (0, 0) to (3, 4) is a length of 5, hence (0.6, 0.8). With hero and spawn at one point
    // the length is 0, and the direction must come out as zero, since EXPECT_NEAR fails on the NaN
    // that a plain division would give.
    const struct {
        Vec2 Hero, Spawn, Direction;
    } cases[] = {{{3, 4}, {0, 0}, {0.6f, 0.8f}}, {{-1, 2}, {-1, 7}, {0, -1}}, {{5, 5}, {5, 5}, {0, 0}}};
    for (const auto& c : cases) {
        const Vec2 direction = HurricaneEvent::DirectionTo(c.Hero, c.Spawn);
        EXPECT_NEAR(direction.x, c.Direction.x, 1e-6f);
        EXPECT_NEAR(direction.y, c.Direction.y, 1e-6f);
    }
}

TEST_F(HazardEvents, AnAirstrikePatternFiresForEachKindThatItsEditorOffersAndForNoOther) {
    std::vector<std::string> kinds = AirstrikeEvent::SpawnPattern::GetSpawnTypes();
    EXPECT_THAT(kinds, testing::ElementsAre("OrientationBasedSpawn", "RandomBasedSpawn"));
    kinds.emplace_back("SpiralSpawn");
    for (const std::string& kind : kinds) {
        // Settings for both offered kinds are given each time, so the spawn type alone decides
        // what fires. The name carries the kind, so that each round loads an asset of its own.
        WriteContent("strike_" + kind, "{like: events/events/airstrike, patterns: [{spawnType: " + kind +
                                           ", orientationBasedSpawn: {projectilesCount: 3, spaceBetweenLines: 4,"
                                           " delayBetweenLines: 0.1}, randomBasedSpawn: {spawnAmount: 3}}]}");
        ASSERT_EQ(Projectiles(), 0);
        Globals<StartStageEventEvent>::Publish(WorldProvider::ScenarioWorld(),
                                               {Content::Load<BaseStageEvent>("strike_" + kind)});
        // The highest count over all the frames is kept, because projectiles that had come and
        // gone would be missed by a look at the end.
        int most = 0;
        for (int frame = 0; frame < 240; ++frame, RunFrames()) // Past the first marks' warning.
            most = std::max(most, Projectiles());
        EXPECT_EQ(most > 0, kind != "SpiralSpawn") << kind;
        // Lets this strike's projectiles go, as the next round asserts that it starts from none.
        RunSeconds(10);
    }
}

TEST_F(HazardEvents, AChangeOfMapHidesTheStandingOneAtOnce) {
    // The stage may have such entities already, so only the difference counts.
    const int before = Filter<LifetimeComponent>(WorldProvider::GameWorld()).Count();
    Start("change_map");
    RunFrames(2);
    EXPECT_EQ(Filter<LifetimeComponent>(WorldProvider::GameWorld()).Count(), before + 1) << "the dark over the map";
}

TEST_F(HazardEvents, TheBloodMoonOpensAsManyPatchesOfRainAsItsAmountReaches) {
    // Each patch lasts long enough for one drop; a fractional amount rounds up.
    const struct {
        const char* Event;
        int Drops;
    } cases[] = {{"no_rain", 0}, {"rain_of_three", 3}};
    for (const auto& c : cases) {
        Start(c.Event);
        RunSeconds(1.6);
        EXPECT_EQ(Projectiles(), c.Drops) << c.Event;
        // With the 1.6 seconds before, this runs past the event's 5, so the next event starts
        // alone.
        RunSeconds(5);
    }
}

TEST_F(HazardEvents, ABloodMoonsMeteorIsNoShotAndGoesOnceItHasBroughtItsEnemies) {
    const auto meteors = [] { return Scenes::FindAll<FallingMissileProjectileController>().size(); };
    const auto enemies = [] { return Filter<EnemyTag>(WorldProvider::GameWorld()).Count(); };
    Start("meteors");
    RunSeconds(1.5);
    ASSERT_EQ(meteors(), 1u) << "the first is falling";
    EXPECT_EQ(Projectiles(), 0) << "it hits nobody and counts as no shot";
    // Taken while the meteor is still falling, so that the group it brings shows as a difference.
    const int before = enemies();
    RunSeconds(1);
    EXPECT_GE(enemies(), before + 3) << "its landing brings a group";
    RunSeconds(5);
    EXPECT_EQ(meteors(), 0u) << "each goes with its burst";
}

TEST_F(HazardEvents, EachBloodMoonLaysANewMoonUnderTheCanvasOfItsRunThatRisesAtItsStartAndSetsAtItsStop) {
    // A canvas of the test's own, which nothing but the event itself can lay a moon under.
    const GameObject& canvas = GameObject::Create("Overlays", nullptr, FactoryOf<RectTransform>());
    Owner routines;
    // The run is put together by hand with the test's canvas as its root, so the moons it lays can
    // be counted apart from any others.
    const StageEventRun run{.Worlds = WorldProvider::GetInstance().Worlds(),
                            .Clock = *TimeTracker::Instance(),
                            .Camera = CameraController::GetInstance(),
                            .Routines = routines,
                            .Start = Resolve<IRunStart>(),
                            .Listener = Resolve<IRunListener>(),
                            .Storage = Resolve<IStorageService>(),
                            .Instantiator = Resolve<IInstantiator>(),
                            .RootCanvas = &canvas.GetTransform()};
    const auto size = [](const Ref<BloodMoonView>& moon) {
        return moon->GetObject().Find("Moon")->GetTransform().LocalScale();
    };
    for (std::size_t rise = 1; rise <= 2; ++rise) {
        // The event is started directly and not through the scenario world, so the test has to
        // stop it itself, at 3.2 seconds of its 5.
        const std::shared_ptr<BaseStageEvent> bloodMoon =
            StageEventComponent::StartOf(*Content::Load<BaseStageEvent>("hazards/no_rain")).StageEvent;
        bloodMoon->Start(run);
        // A moon stays under the canvas after it has set, so the second round finds two and the
        // new one is the last.
        const std::vector<Ref<BloodMoonView>> moons = canvas.GetComponentsInChildren<BloodMoonView>(true);
        ASSERT_EQ(moons.size(), rise) << "a new moon for each blood moon, the moment it starts";
        const Ref<BloodMoonView>& moon = moons.back();
        EXPECT_TRUE(moon->GetObject().ActiveInHierarchy());
        RunSeconds(3.2);
        EXPECT_EQ(size(moon), Vec3(1)) << "it has risen";
        bloodMoon->StopEvent();
        RunSeconds(2.2);
        EXPECT_EQ(size(moon), Vec3(0)) << "it has set";
    }
}

TEST_F(HazardEvents, EachBloodMoonDarkensTheEdgesAndTakesBackOnlyWhatItGave) {
    VignetteController& vignette = GameplayGuiManager::GetInstance().BlackVignette();
    Start("no_rain");
    RunSeconds(1);
    // The first moon runs from 0 to 5 seconds and the second from 1 to 6, so the check at 3.5
    // seconds sees both and the one at 9.5 sees neither.
    Start("no_rain");
    RunSeconds(2.5);
    EXPECT_FLOAT_EQ(vignette.Power, 0.4f);
    const std::vector<Ref<BloodMoonView>> moons = Scenes::FindAll<BloodMoonView>();
    ASSERT_EQ(moons.size(), 2u) << "one for each blood moon, though they overlap";
    RunSeconds(6);
    EXPECT_FLOAT_EQ(vignette.Power, 0) << "both took back what they gave";
    for (const Ref<BloodMoonView>& moon : moons)
        EXPECT_EQ(moon->GetObject().Find("Moon")->GetTransform().LocalScale(), Vec3(0)) << "each moon has set";

    // A moon finding 0.5, above the 0.4 seen before, adds nothing and so has nothing to take back;
    // subtracting a fixed amount at its stop would leave the edges lighter than they were.
    vignette.SetPower(0.5f);
    Start("no_rain");
    RunSeconds(7.5);
    EXPECT_FLOAT_EQ(vignette.Power, 0.5f) << "neither darker nor lighter for a moon that found it darker";
}

} // namespace
} // namespace dravelund
