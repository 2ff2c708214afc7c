/*
 * Fires Blot's weapons at authored levels and checks what they leave in the world: the number of
 * projectiles, their speed, lifetime and damage, and what becomes of the enemies near them. The
 * usual test executes an ability's logic directly, lets simulated time pass, and reads components
 * off the entities that `Shots` finds. Many checks come in pairs, one before and one after the
 * moment at which a weapon changes its behaviour, so the run times add up within a test. A second
 * fixture adds an audio manager for the tests that follow a flame stream's sound.
 */
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_space.h"
#include "core/events/globals_invoker.h"
#include "core/events/gui_events.h"
#include "core/utils/math_extensions.h"
#include "engine/content/content.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/abilities/weapons/chainsaw_weapon_logic.h"
#include "gameplay/abilities/weapons/flamethrower_weapon_logic.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/projectiles/freezing_wave.h"
#include "gameplay/actors/projectiles/laser.h"
#include "gameplay/actors/projectiles/tracking_missile.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/audio/audio_manager.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {
namespace {

// Weapons are fired here without being equipped: the ability's logic is taken from its content and
// executed for whichever owner the test names.
class BlotWeapons : public AbilityTest {
protected:
    // Queries the world anew at each call, so an index into the result holds just until a
    // projectile is made or destroyed.
    std::vector<Entity> Shots() { return Filter<ProjectileComponent>(*Game).Entities(); }

    static void Fire(const std::string& logic, Entity owner, Vec2 target = {3, 0}) {
        Content::Load<AbilityData>(logic)->AbilityComponent.AbilityLogic->Execute(owner, {{.EntityPosition = target}});
    }
    // The multiplier is 1 for an actor at its normal pace and 0 for one that is stopped.
    static float SpeedOf(Entity actor) { return actor.Get<SpeedComponent>().Multiplier; }
};

// The checks fall at 0.5, 4.2 and 4.5 seconds after firing. The boss and the hero serve as
// controls, as neither may be slowed while the common enemy stands still.
TEST_F(BlotWeapons, TheWoeVortexStopsCommonEnemiesUntilASecondBeforeItsEnd) {
    const Entity common = NewEnemyAt({}), boss = NewEnemyAt({});
    boss.Get<BossTag>();
    Fire("abilities/woe/level1", Hero);
    RunSeconds(0.5);
    EXPECT_EQ(SpeedOf(common), 0);
    EXPECT_EQ(SpeedOf(boss), 1);
    EXPECT_EQ(SpeedOf(Hero), 1);

    RunSeconds(3.7);
    // The vortex must still exist here, as its position is read next: it has let go but not ended.
    EXPECT_EQ(SpeedOf(common), 1);
    // Whatever it meets after letting go is left alone.
    const Entity late = NewEnemyAt(Shots().at(0).Get<PositionComponent>().Position());
    RunSeconds(0.3);
    EXPECT_EQ(SpeedOf(late), 1);
}

TEST_F(BlotWeapons, AWoeVortexGoneBeforeItsTimeLetsGoOfWhatItStopped) {
    const Entity common = NewEnemyAt({});
    Fire("abilities/woe/level1", Hero);
    RunSeconds(0.5);
    ASSERT_EQ(SpeedOf(common), 0);
    // Attaching the event does not remove the vortex at once. The two frames that follow let the
    // systems destroy it and give the enemy its speed back.
    Shots().at(0).Get<DestroyEntityEvent>();
    RunFrames(2);
    EXPECT_TRUE(Shots().empty());
    EXPECT_EQ(SpeedOf(common), 1);
}

TEST_F(BlotWeapons, AWoeVortexStaysPutWhenItsOwnerDiesAndStillLetsGo) {
    const Entity owner = NewEnemyAt({-20, 0});
    // The owner is made as an enemy and then changes sides, so that the vortex it fires works
    // against the enemy placed later.
    owner.Set(TeamComponent{TeamEnum::Ally});
    Fire("abilities/woe/level1", owner);
    RunSeconds(1);
    const Entity vortex = Shots().at(0);
    // Taken before the owner dies, as the place that the vortex must keep to. By then it has moved
    // more than 2 units from its owner.
    const Vec2 left = vortex.Get<PositionComponent>().Position();
    EXPECT_GT(Length(left - Vec2(-20, 0)), 2);

    owner.Get<DestroyEntityEvent>();
    const Entity caught = NewEnemyAt(left);
    RunSeconds(0.5);
    EXPECT_THAT(vortex.Get<PositionComponent>().Position(), IsAt(left.x, left.y));
    EXPECT_EQ(SpeedOf(caught), 0);
    // This is 4.5 seconds after firing, past the 4.2 at which the first vortex test finds its
    // enemy free again.
    RunSeconds(3);
    EXPECT_EQ(SpeedOf(caught), 1);
}

TEST_F(BlotWeapons, OnlyEveryFewFlamesCarryColliders) {
    NewEnemyAt({2, 0});
    Fire("abilities/flamethrower/level1", Hero);
    RunSeconds(0.2);
    int withColliders = 0;
    const std::vector<Entity> flames = Shots();
    for (const Entity flame : flames) {
        EXPECT_TRUE(flame.Has<ProjectileFireDotEffectOnHitComponent>());
        // Has is asked before Get because Get attaches a component that is missing. A parent may
        // also have an empty list of children, which does not count as carrying colliders.
        if (flame.Has<ParentComponent>() && !flame.Get<ParentComponent>().Children.empty()) ++withColliders;
    }
    ASSERT_EQ(flames.size(), 3u);
    EXPECT_EQ(withColliders, 1);
}

// A running hero's flames go at his pace on top of their own, and so live shorter; three sides make three lines.
TEST_F(BlotWeapons, FlamesKeepAheadOfTheirOwner) {
    NewEnemyAt({2, 0});
    Hero.Set(SpeedComponent(5));
    Hero.Get<VelocityComponent>().Velocity = {3, 0};
    Hero.Get<EnableFlamethrowerThreeSides>();
    Fire("abilities/flamethrower/level1", Hero);
    // No frame has run yet, so these three flames were made by Execute itself, one for each side.
    const std::vector<Entity> flames = Shots();
    ASSERT_EQ(flames.size(), 3u);
    for (const Entity flame : flames) {
        // The 7 is a flame's own 4 plus the hero's 3. It holds for all three lines, so his pace is
        // added along each flame's own heading and not as a vector.
        EXPECT_NEAR(Length(flame.Get<VelocityComponent>().Velocity), 7, 0.01f);
        // 2 / 7 seconds is too short for its three animations, which take 0.15 + 0.33 + 0.19 seconds.
        EXPECT_NEAR(flame.Get<LifetimeComponent>().Lifetime, 0.671f, 0.001f);
    }

    // Standing, a flame of reach 3.5 lives 3.5 / 4 seconds: its loop takes the rest.
    Hero.Get<VelocityComponent>().Velocity = {};
    Fire("abilities/flamethrower/level5", Hero);
    // The hero still has three sides, so the newest flames follow the three of level 1, and the
    // last in the list is one of them.
    EXPECT_NEAR(Shots().back().Get<LifetimeComponent>().Lifetime, 0.875f, 0.001f);
    EXPECT_NEAR(Length(Shots().back().Get<VelocityComponent>().Velocity), 4, 0.01f);
}

TEST_F(BlotWeapons, SawsCircleTheirOwnerEvenlyAndAreCappedInNumber) {
    WriteContent("test", R"(
saws: {like: abilities/chainsaw/level1, logic: {projectilesCount: 3, radius: 2}}
many: {like: abilities/chainsaw/level1, logic: {projectilesCount: 9, maxProjectiles: 10}}
)");
    NewEnemyAt({6, 0});
    Fire("test/saws", Hero);
    RunFrames(2);
    std::vector<float> degrees;
    for (const Entity saw : Shots()) {
        // The saws circle a point half a unit above the hero's position, so the offset is measured
        // from there.
        const Vec2 offset = saw.Get<PositionComponent>().Position() - Vec2(0, 0.5f);
        EXPECT_NEAR(Length(offset), 2, 0.01f);
        degrees.push_back(std::round(std::atan2(offset.y, offset.x) / Deg2Rad));
    }
    // The order in which the saws are found does not matter once their angles are sorted. Three
    // saws stand 120 degrees apart: -150, -30 and 90.
    std::ranges::sort(degrees);
    // The pivots have turned by a degree or so in those frames.
    EXPECT_THAT(degrees, testing::ElementsAre(testing::FloatNear(-150, 2), testing::FloatNear(-30, 2),
                                              testing::FloatNear(90, 2)));

    Hero.Set(ProjectileCountComponent(5));
    Fire("test/many", Hero);
    // The cap of 10 holds for the second shot alone: its 10 saws join the 3 still circling from
    // the first, which makes 13.
    EXPECT_EQ(Shots().size(), 13u);
}

TEST_F(BlotWeapons, AnUpgradedSawSpinsFasterAndCutsHarder) {
    Hero.Get<EnableChainsawUpgradeTag>();
    Fire("abilities/chainsaw/level1", Hero);
    const Entity saw = Shots().at(0);
    // The spin belongs to the pivot, which is the saw's parent, while the damage is on the saw
    // itself. At level 1 that damage is 7 before the upgrade multiplies it.
    EXPECT_EQ(saw.Get<ChildComponent>().Parent.Get<TorqueComponent>().Speed, ChainsawWeaponLogic::UpgradedPivotSpeed);
    EXPECT_FLOAT_EQ(saw.Get<DamageComponent>().Damage, 7 * ChainsawWeaponLogic::UpgradedDamage);
}

// However close to its pivot it circles, it is flung at its full speed.
TEST_F(BlotWeapons, AFlungSawFliesOutwardsOnItsOwn) {
    // With so small a radius the saw's offset from its pivot is almost zero, and the outward
    // direction has to come out at full length even so.
    WriteContent("test", "tight: {like: abilities/chainsaw/level4, logic: {radius: 0.000002}}");
    for (const char* saws : {"abilities/chainsaw/level4", "test/tight"}) {
        SCOPED_TRACE(saws);
        Fire(saws, Hero);
        // Its cutting pulses count one frame each, so it is flung a little later than 2.5 seconds in.
        RunSeconds(4);
        const Entity saw = Shots().at(0);
        // Losing its parent is what makes the saw fly on its own: from then on it moves by its
        // velocity and no longer with the pivot.
        EXPECT_FALSE(saw.Has<ChildComponent>());
        EXPECT_EQ(saw.Get<DamageComponent>().Damage, 25);
        EXPECT_NEAR(Length(saw.Get<VelocityComponent>().Velocity), 6, 0.01f);
        EXPECT_TRUE(saw.Has<GZoneComponent>());
        RunSeconds(3);
        // An assertion, because the next round of the loop takes the first shot it finds and would
        // pick up a saw left over from this one.
        ASSERT_TRUE(Shots().empty());
    }
}

TEST_F(BlotWeapons, AMissileSwingsAwayFromItsTargetFirst) {
    const auto path = TrackingMissileProjectileController::Path({0, 0}, {10, 0}, 2, 0);
    EXPECT_THAT(path.front(), IsAt(0, 0));
    EXPECT_THAT(path.back(), IsAt(10, 0));
    // The two control points lie 70 radians, about 51 degrees, to either side of the line from the back point.
    EXPECT_GT(std::abs(path[10].y), 0.5f);
    // The same ends and swing with 0.17 in place of 0 as the last argument must give another path,
    // so missiles given different values do not fly in one line.
    const auto swung = TrackingMissileProjectileController::Path({0, 0}, {10, 0}, 2, 0.17f);
    EXPECT_GT(Length(swung[10] - path[10]), 0.1f);
}

TEST_F(BlotWeapons, AMissileHuntsItsTargetDownAndBursts) {
    const Entity target = NewEnemyAt({4, 3});
    Fire("abilities/tracking_missile/level1", Hero, {4, 3});
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_EQ(Shots()[0].Get<DamageComponent>().Damage, 10);
    RunSeconds(3);
    // The target stands 5 units away, at (4, 3), and has three seconds in which to be reached and
    // hurt.
    EXPECT_LT(HealthOf(target), 100);
}

TEST_F(BlotWeapons, ALaserLengthensItsBeamForAShotAndGivesItBackAfter) {
    Fire("abilities/laser/level5", Hero);
    const std::vector<Entity> beams = Shots();
    ASSERT_EQ(beams.size(), 4u);
    const Entity beam = beams[0];
    // The entity refers to its scene object through a transform, and the controller and its
    // colliders are found from there.
    auto& controller =
        *beam.Get<RefComponent<Transform>>().Reference->GetObject().GetComponent<LaserProjectileController>();
    const ColliderPack& pack = *controller.GetObject().GetComponentInChildren<ColliderPack>();
    ASSERT_EQ(pack.Colliders().size(), 10u);
    EXPECT_THAT(pack.Colliders().back().Offset, IsAt(0, 5));
    // Each sweeps its full circle over its two seconds.
    EXPECT_EQ(beam.Get<TorqueComponent>().Speed, 180);
    EXPECT_EQ(beam.Get<ChildComponent>().Parent, Hero);

    controller.ResetProjectile();
    // The reset brings the beam from 10 colliders back to 4, so the length that level 5 gave it
    // does not pass to the next shot.
    EXPECT_EQ(pack.Colliders().size(), 4u);
}

TEST_F(BlotWeapons, APhosphorusGrenadeFallsNearItsOwnerAndBurnsWhatStandsThere) {
    Fire("abilities/phosphorus/level1", Hero);
    const Entity grenade = Shots().at(0);
    EXPECT_FALSE(grenade.Has<DestroyOnExitWorldSpaceTag>());
    RunSeconds(1.6);
    const Vec2 landed = grenade.Get<PositionComponent>().Position();
    // Which side it falls on is left open, so the test takes absolute values: on each axis it
    // lands 1.5 to 4 units from the hero.
    EXPECT_THAT(std::abs(landed.x), testing::AllOf(testing::Ge(1.5f), testing::Le(4)));
    EXPECT_THAT(std::abs(landed.y), testing::AllOf(testing::Ge(1.5f), testing::Le(4)));
    // The enemy appears after the landing, so what hurts it is the fire that stays on the ground.
    const Entity burnt = NewEnemyAt(landed);
    RunSeconds(1);
    EXPECT_LT(HealthOf(burnt), 100);
}

TEST_F(BlotWeapons, AFreezingWaveWidensAsItSetsOff) {
    // Made straight from the projectile's data, since the test concerns the look of the wave and
    // not an ability that fires it.
    const Entity wave =
        Content::Load<BaseProjectileData>("projectiles/freezing_wave")->CreateProjectile(Hero, {}, {0, 5}, 1, 0);
    const auto& look =
        *wave.Get<RefComponent<Transform>>().Reference->GetObject().GetComponentInChildren<SpriteRenderer>();
    RunSeconds(0.5);
    EXPECT_THAT(look.Size(), IsAt(FreezingWaveProjectileController::IdleWidth, 3.3f));
    // The two waits add up to 1.15 seconds. Between the checks the width changes while the height
    // stays at 3.3.
    RunSeconds(0.65);
    EXPECT_THAT(look.Size(), IsAt(FreezingWaveProjectileController::NarrowWidth, 3.3f));
}

TEST_F(BlotWeapons, AFlameColumnBreathesStreamsWhileItStands) {
    const auto column = Instantiate(LoadTemplate("abilities/flamethrower/column"));
    RunSeconds(0.5);
    const std::size_t first = Shots().size();
    EXPECT_GE(first, 5u);
    RunSeconds(2);
    EXPECT_GT(Shots().size(), first);
    // Destroying the column stops new flames, and two seconds are enough for those in flight to
    // end.
    column->Destroy();
    RunSeconds(2);
    EXPECT_TRUE(Shots().empty());
}

TEST_F(BlotWeapons, TheAtomicBombsShockReachesFarAndOutlastsTheWorldSpace) {
    // The three distances of 1, 12 and 20 bracket the reach of the shock, which has to lie between
    // the last two.
    const Entity near = NewEnemyAt({1, 0}), far = NewEnemyAt({0, 12}), beyond = NewEnemyAt({0, 20});
    Fire("abilities/atomic_bomb/level1", Hero);
    const Entity bomb = Shots().at(0);
    EXPECT_FALSE(bomb.Has<DestroyOnExitWorldSpaceTag>());
    RunSeconds(1.2);
    // Even the nearest enemy is unhurt at 1.2 seconds; the harm is done by 3.2.
    EXPECT_EQ(HealthOf(near), 100);
    RunSeconds(2);
    EXPECT_LT(HealthOf(near), 100);
    EXPECT_LT(HealthOf(far), 100);
    EXPECT_EQ(HealthOf(beyond), 100);
}

// The flash outlasts the bomb, and ends with the run's worlds even where the scene stays: no later run sees it.
TEST_F(BlotWeapons, TheAtomicBombsFlashOutlastsTheBombButNotTheRun) {
    const auto flashesAfter = [this](float seconds) {
        // The world is looked up at each call, so after the worlds are renewed the count is taken
        // in the new one. The invoker is initialised before the time runs, and its run afterwards
        // turns what was raised into countable events.
        SystemList gui(*Gui);
        gui.Add<GlobalsInvoker>().Init();
        RunSeconds(seconds);
        gui.Run();
        return Filter<SetColorFilterEvent>(*Gui).Count();
    };
    Fire("abilities/atomic_bomb/level1", Hero);
    RunSeconds(0.1);
    Shots().at(0).Get<DestroyEntityEvent>();
    EXPECT_EQ(flashesAfter(4), 2) << "white, then clear";

    Fire("abilities/atomic_bomb/level1", Hero);
    RunSeconds(0.1);
    RenewWorlds();
    EXPECT_EQ(flashesAfter(4), 0);
}

class FlameStreamSound : public BlotWeapons {
protected:
    // The base class is built first, so the worlds have already started when the manager is made.
    Ref<AudioManager> Manager = Instantiate(LoadTemplate<AudioManager>("audio/manager"));
    static Sound Play(const std::string& address) {
        return AudioManager::PlayAudioClip(Content::Load<AudioClipData>(address));
    }
};

// A stream whose own play was throttled must leave alone the sound that its emitter serves next.
TEST_F(FlameStreamSound, AStreamFadesAndStopsOnlyItsOwnPlay) {
    NewEnemyAt({2, 0});
    Fire("abilities/flamethrower/level1", Hero);
    Fire("abilities/flamethrower/level1", Hero);
    RunSeconds(0.1);
    // Both streams start together, and this third play of the same clip may get the emitter that a
    // stream was refused.
    const Sound other = Play("audio/abilities/flamethrower");
    ASSERT_TRUE(other.IsPlaying());
    RunSeconds(2.5);
    EXPECT_TRUE(other.IsPlaying());
    // An unchanged volume shows that no stream's fade reached this sound, even though it is still
    // playing.
    EXPECT_EQ(other.Source()->Volume, Content::Load<AudioClipData>("audio/abilities/flamethrower")->Volume());
}

// Every weapon of his at its last level, in a crowd: all of it ends, and leaves nothing behind.
TEST_F(FlameStreamSound, BlotsArsenalLeavesNothingBehind) {
    constexpr int CrowdSize = 12;
    std::vector<Entity> crowd;
    crowd.reserve(CrowdSize);
    for (int i = 0; i < CrowdSize; ++i)
        crowd.push_back(NewEnemyAt(RotateVector({2.5f, 0}, static_cast<float>(i))));
    for (const std::string name :
         {"tracking_missile", "flamethrower", "chainsaw", "laser", "phosphorus", "woe", "atomic_bomb"})
        Fire("abilities/" + name + "/level5", Hero, {2.5f, 0});
    RunSeconds(3);
    // A dead enemy counts as hurt and is tested first, so that the health of an entity that is
    // gone is not read.
    int hurt = 0;
    for (const Entity enemy : crowd)
        hurt += enemy.IsDead() || HealthOf(enemy) < 100;
    EXPECT_GE(hurt, 10);

    // Fifteen seconds after firing there may be no shots, no spinning pivots or beams, no audio
    // sources, and no survivor still held by the vortex.
    RunSeconds(12);
    EXPECT_TRUE(Shots().empty());
    EXPECT_TRUE(Filter<TorqueComponent>(*Game).Entities().empty());
    EXPECT_TRUE(Manager->GetObject().GetComponentsInChildren<AudioSource>().empty());
    for (const Entity enemy : crowd)
        if (enemy.IsAlive()) EXPECT_EQ(SpeedOf(enemy), 1);
}

// The emitter goes with the hero it follows; the stream then ends without touching it.
TEST_F(FlameStreamSound, AStreamWhoseOwnerIsGoneEndsQuietly) {
    NewEnemyAt({2, 0});
    Fire("abilities/flamethrower/level1", Hero);
    RunSeconds(0.3);
    // The hero goes 0.3 seconds in, while the stream is still running, so the rest of it has to
    // manage without an owner.
    Hero.Get<DestroyEntityEvent>();
    RunSeconds(3);
    EXPECT_TRUE(Shots().empty());
    EXPECT_TRUE(Manager->GetObject().GetComponentsInChildren<AudioSource>().empty());
}

} // namespace
} // namespace dravelund
