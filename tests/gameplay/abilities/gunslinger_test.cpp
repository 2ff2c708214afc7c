/*
 * Fires weapon logics and single projectiles inside a running game and checks what comes out: how
 * many shots, where they head, when they appear and what they carry. The fixture writes its
 * content under "test"; a test then fires for the hero, lets game time pass and reads the shots
 * back by their damage. Shots that creep and last a minute stay countable, so a later count still
 * includes the earlier volleys. Tests that read shots by index or compare whole lists rely on the
 * filter giving them in the order of their making.
 */
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/movement.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/base/error.h"
#include "engine/content/content.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/weapons/guns.h"
#include "gameplay/actors/projectiles/vareroz_projectiles.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/world/world_components.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {
namespace {

using testing::ElementsAre;
using testing::FloatEq;

class Gunslinger : public AbilityTest {
protected:
    // An entry with "like" takes over the named one and changes just the keys it lists. The bolt,
    // the sphere and the bomb are given damage 13 so that Shots() finds them as it finds the slow
    // bullets. Changing a damage, speed or duration here can empty the counts of tests that never
    // mention it.
    Gunslinger() {
        WriteContent("test", R"(
slow: {like: abilities/revolver/bullet, speed: 0.01, duration: 60}
heavy: {like: slow, damage: 50}
revolver: {type: RevolverWeaponLogic, revolverProjectile: slow, aimAngleDeg: 60, maxAimDistance: 5}
upgraded: {like: revolver, projectileCount: 5, delayBetweenShots: 0.1, shootInOppositeDirection: true,
           useUpgradedProjectiles: true, upgradedProjectilesCount: 2, upgradedProjectile: heavy}
shotgun: {type: ShotgunBaseWeaponLogic, projectile: slow, projectileCount: 3, shootsTwice: true,
          blastEffectData: abilities/shotgun/blast}
railgun: {type: RailgunWeaponLogic, projectile: slow, blastEffectData: abilities/railgun/blast, projectileCount: 3}
grenade: {like: abilities/grenade/grenade, speed: 3}
thrower: {type: GrenadeWeaponLogic, grenadeProjectile: grenade, projectileCount: 4, delayBetweenShots: 0.01,
          spawnsShrapnelOnExplosion: true, shrapnelProjectile: slow, shrapnelCount: 4}
razor: {type: ChainingRazorWeaponLogic, razorBallWeaponProjectileData: slow, collisionCount: 2, projectileCount: 5,
        bloodDotModifier: {duration: 2, damageValue: 3}}
lance: {type: IceLanceWeaponLogic, projectile: slow}
slow_bolt: {like: abilities/electric_storm/bolt, damage: 13, speed: 0.01, duration: 60}
storm: {type: ElectricStormWeaponLogic, projectile: slow_bolt, projectileCount: 0}
waves: {type: FreezingWavesAbilityLogic, projectile: slow, applyFreezeOnHit: true, freezeEffect: {duration: 1, power: 0.5}}
slow_sphere: {like: abilities/saint_sphere/sphere, damage: 13, speed: 0.01, duration: 60}
spheres: {type: SaintSphereAbilityLogic, projectile: slow_sphere, projectileCount: 5, delayBetweenShots: 0.2}
# A bomb that hangs where it is dropped, told apart by the slow shots' damage.
slow_bomb:
  like: abilities/atomic_bomb/bomb
  damage: 13
  template: {components: [AtomicBombProjectileController: {landingDurationTime: 60, offset: [0, 0]}]}
bombs: {type: AtomicBombWeaponLogic, atomicBombProjectile: slow_bomb, projectileCount: 2}
laser:
  components:
    - BlastingLaserProjectileController: {projectileTransform: ., blastColliders: Line, spriteRenderer: Beam, animator: Beam}
  children:
    Beam: {components: [SpriteRenderer: {}, SheetAnimator: {animations: art/shots/mortar_shell}]}
    Line:
      components:
        - ColliderPack:
            colliders: [{radius: 0.3, offset: [0, 0]}, {radius: 0.3, offset: [0, 0.5]}, {radius: 0.3, offset: [0, 1]},
                        {radius: 0.4, offset: [0, 1.5]}]
short_laser: {like: laser, children: {Line: {components: [ColliderPack: {colliders: [{radius: 0.3}]}]}}}
shell: {like: abilities/mortar/shell, template: {components: [MortarProjectile: {shrapnelProjectile: slow, shrapnelCount: 4}]}}
)");
    }

    // Told apart by their damage.
    static constexpr float Slow = 13, Heavy = 50;

    // The damage is compared exactly, so a shot whose damage were scaled on its way from the
    // content would drop out of the list. The default picks the slow shots; pass Heavy for the
    // upgraded ones.
    std::vector<Entity> Shots(float damage = Slow) {
        std::vector<Entity> shots;
        for (const Entity shot : Filter<ProjectileComponent, DamageComponent>(*Game).Entities())
            if (shot.Get<DamageComponent>().Damage == damage) shots.push_back(shot);
        return shots;
    }

    // Reads the heading from the velocity, rounded to a whole degree. The range ends at 180, so a
    // shot straight down reads -90 and not 270.
    static float Degrees(Entity shot) {
        const Vec2 velocity = shot.Get<VelocityComponent>().Velocity;
        return std::round(std::atan2(velocity.y, velocity.x) / Deg2Rad);
    }

    // Loading an address again yields the same logic object. A test may therefore subscribe to a
    // logic it loaded itself and still hear the shots fired through here.
    void Execute(const std::string& logic, Targets targets) {
        Content::Load<BaseAbilityLogic>("test/" + logic)->Execute(Hero, std::move(targets));
    }
};

// The muzzle is half a unit up, so these targets lie 40 degrees off the line the hero faces.
TEST_F(Gunslinger, TheRevolverBendsAShotOnlyToAFarTargetOrANearOneInItsCone) {
    // At 3 units this target is within the maxAimDistance of 5, and the next one, at 8, is beyond
    // it.
    const Vec2 near = Vec2(0, 0.5f) + RotateVector({3, 0}, 40 * Deg2Rad);
    const Vec2 far = Vec2(0, 0.5f) + RotateVector({8, 0}, 40 * Deg2Rad);
    // The cone of 60 degrees reaches 30 to either side, so the near target at 40 is outside it and
    // the shot goes straight: 0. The far one is aimed at whatever its angle: 40. The third is
    // behind the hero and about 4 units off, near enough for the cone to rule it out: 0.
    Execute("revolver", {{.EntityPosition = near}});
    Execute("revolver", {{.EntityPosition = far}});
    Execute("revolver", {{.EntityPosition = {-4, 0}}});
    // Get adds the component when the entity lacks it. With it the cone no longer counts, and the
    // near target refused before is now hit at 40.
    Hero.Get<EnableRevolver360Component>();
    Execute("revolver", {{.EntityPosition = near}});

    std::vector<float> degrees;
    for (const Entity shot : Shots())
        degrees.push_back(Degrees(shot));
    EXPECT_THAT(degrees, ElementsAre(0, 40, 0, 40));
}

// Two of the five shots are upgraded and each shot has a twin flying the other way: 2 x 2 = 4
// heavy ones and 3 x 2 = 6 slow ones.
TEST_F(Gunslinger, TheFirstRevolverShotsOfABurstAndTheirTwinsAreUpgraded) {
    Execute("upgraded", {});
    // Five shots 0.1 seconds apart are all out by then.
    RunSeconds(0.6);
    EXPECT_EQ(Shots(Heavy).size(), 4u);
    EXPECT_EQ(Shots(Slow).size(), 6u);
    // A twin is made right after its shot, so index 1 of either kind is the twin of that kind's
    // first shot.
    for (const Entity twin : {Shots(Heavy)[1], Shots(Slow)[1]})
        EXPECT_EQ(Degrees(twin), 180);
}

// An odd count puts a pellet on the middle line and then pairs a full step apart. An even count
// has no middle pellet and starts half a step out: 15 / 2 = 7.5, then 7.5 + 15 = 22.5.
TEST_F(Gunslinger, ShotgunPelletsSpreadFromTheMiddleOutwards) {
    EXPECT_THAT(ShotgunBaseWeaponLogic::PelletAngles(3, 15), ElementsAre(0, 15, -15));
    EXPECT_THAT(ShotgunBaseWeaponLogic::PelletAngles(4, 15), ElementsAre(7.5, -7.5, 22.5, -22.5));
    EXPECT_TRUE(ShotgunBaseWeaponLogic::PelletAngles(0, 15).empty());
}

TEST_F(Gunslinger, AShotgunThatShootsTwiceFiresTwoVolleysAfterTheirFlashes) {
    Execute("shotgun", {{.EntityPosition = {4, 0}}});
    // The volley waits for its flash, so nothing may exist in the frame of the call.
    EXPECT_TRUE(Shots().empty());
    RunSeconds(0.1);
    EXPECT_EQ(Shots().size(), 3u);
    RunSeconds(0.5);
    EXPECT_EQ(Shots().size(), 6u);
    // Without a target neither volley comes. The wait is twice as long as the one that saw both
    // volleys out, so a late one would be counted.
    Execute("shotgun", {});
    RunSeconds(1.2);
    EXPECT_EQ(Shots().size(), 6u);
}

TEST_F(Gunslinger, TheRailgunShootsEachTargetOnceFromAMuzzleAlongItsLine) {
    // Both targets are placed about the muzzle at (0, 0.5), one level with it and one straight
    // above, which gives the round headings 0 and 90. The logic may shoot three rails, but with
    // two targets the third is not fired.
    Execute("railgun", {{.EntityPosition = {4, 0.5f}}, {.EntityPosition = {0, 4.5f}}});
    RunSeconds(1);
    const std::vector<Entity> rails = Shots();
    ASSERT_EQ(rails.size(), 2u);
    EXPECT_EQ(Degrees(rails[0]), 0);
    EXPECT_EQ(Degrees(rails[1]), 90);
    // It has crept on by a hundredth of a unit a second.
    EXPECT_NEAR(rails[1].Get<PositionComponent>().Position().y, 0.5f + RailgunWeaponLogic::BLAST_DISTANCE, 0.01f);
}

TEST_F(Gunslinger, GrenadesLandOnATurningRingAndBurstIntoShrapnel) {
    std::vector<Vec2> bursts;
    Execute("thrower", {});
    RunSeconds(0.1);
    // The last point of a grenade's spline is where it will land, so the ring can be checked while
    // the grenades are still in the air.
    for (const Entity grenade : Filter<ProjectileComponent, MoveSplineComponent>(*Game).Entities())
        bursts.push_back(grenade.Get<MoveSplineComponent>().Positions.back());
    ASSERT_EQ(bursts.size(), 4u);
    // Four grenades divide the circle into quarter turns about the hero at the origin, so each
    // landing point is the one before it turned by Pi / 2.
    for (std::size_t i = 1; i < bursts.size(); ++i)
        EXPECT_THAT(bursts[i], IsAt(RotateVector(bursts[i - 1], Pi / 2).x, RotateVector(bursts[i - 1], Pi / 2).y));

    // Long enough for the flights and the bursts: 4 grenades with 4 pieces each leave 16 slow
    // shots.
    RunSeconds(4);
    EXPECT_EQ(Shots().size(), 16u);
}

// A pooled controller that lost its grenade early must neither burst into another throw's shrapnel nor keep a shadow.
TEST_F(Gunslinger, AGrenadeGoneBeforeItBurstsLeavesNoHandlerAndNoShadow) {
    // Counts whatever has a position and not just projectiles, so that a shadow left behind shows
    // up as well.
    const auto entities = [this] { return Filter<PositionComponent>(*Game).Entities().size(); };
    const std::size_t before = entities();
    Content::Load<BaseAbilityLogic>("test/thrower")->Execute(Hero, {});
    RunSeconds(0.1);
    // The event asks for the grenade's destruction in mid-flight, before its burst. The two frames
    // after it let the removal run through.
    for (const Entity grenade : Filter<ProjectileComponent, MoveSplineComponent>(*Game).Entities())
        grenade.Get<DestroyEntityEvent>();
    RunFrames(2);
    EXPECT_EQ(entities(), before);

    // The second throw can take the controllers of the first from the pool. A burst handler left
    // on one of them would add its pieces to the expected 16.
    Execute("thrower", {});
    RunSeconds(4);
    EXPECT_EQ(Shots().size(), 16u);
}

TEST_F(Gunslinger, AGrenadeShowsItsBurstWithinBoundsButHitsAtItsFullScale) {
    Entity grenade;
    GrenadeProjectileController* controller = nullptr;
    // The setup callback is where the test gets hold of the controller, which it needs later for
    // the burst event and the view.
    grenade = Content::Load<GrenadeProjectileData>("test/grenade")
                  ->CreateProjectile<GrenadeProjectileController>(
                      Hero,
                      [&](GrenadeProjectileController& thrown, Entity) {
                          thrown.Setup(2);
                          controller = &thrown;
                      },
                      {0, 0}, {3, 0}, 1, 0);
    // Its flight takes the squared steps of its arc over its squared speed.
    const std::vector<Vec2>& arc = grenade.Get<MoveSplineComponent>().Positions;
    // The grenade's speed is 3, hence the division by 9 below. The lifetime must also cover the
    // burst and the one frame of its collider, or the grenade would be gone before it had hit.
    float squares = 0;
    for (std::size_t i = 1; i < arc.size(); ++i)
        squares += SqrLength(arc[i] - arc[i - 1]);
    const float burst = 7.f / 12;
    EXPECT_NEAR(grenade.Get<LifetimeComponent>().Lifetime, ColliderPack::OneFrameDuration() + burst + squares / 9,
                1e-4);

    int bursts = 0;
    controller->ExplosionEvent.Subscribe(controller, [&] { ++bursts; });
    // Stops in the frame the burst begins, while the view and the collider it made can both still
    // be measured.
    RunUntil([&] { return bursts > 0; }, 5);
    const GameObject& view = *controller->GetObject().Find("Burst");
    // Setup asked for a scale of 2, but the view is held at 1.4. The collider below keeps its full
    // radius of 2.4, so the hit reaches farther than the picture.
    EXPECT_THAT(view.GetTransform().LocalScale().x, FloatEq(1.4f));
    const Entity collider = grenade.Get<ParentComponent>().Children.at(0);
    EXPECT_THAT(collider.Get<ColliderComponent>().Radius, FloatEq(2.4f));
    EXPECT_THAT(grenade.Get<PositionComponent>().Position(), IsAt(3, 0));
}

TEST_F(Gunslinger, AMortarShellThrowsShrapnelRoundOnlyForALivingOwner) {
    auto& shell = *Content::Load<BaseProjectileData>("test/shell");
    shell.CreateProjectile(Hero, {0, 0}, {2, 2}, 1, 0);
    RunSeconds(MortarProjectile::FallTime + 0.05);
    std::vector<float> degrees;
    for (const Entity piece : Shots())
        degrees.push_back(Degrees(piece));
    // Four pieces are a quarter turn apart, the first straight up and the rest counterclockwise.
    EXPECT_THAT(degrees, ElementsAre(90, 180, -90, 0));

    const Entity owner = NewEnemyAt({});
    const Entity orphaned = shell.CreateProjectile(owner, {0, 0}, {-2, 2}, 1, 0);
    // The owner dies while the shell is falling. The count stays at the 4 pieces of the first
    // shell, yet the second shell itself outlives its owner.
    owner.Destroy();
    RunSeconds(MortarProjectile::FallTime + 0.05);
    EXPECT_EQ(Shots().size(), 4u);
    EXPECT_TRUE(orphaned.IsAlive());
}

TEST_F(Gunslinger, RazorsGoToTheNearestInTurnAndTheRestToTheFarthest) {
    const Entity first = NewEnemyAt({2, 0}), second = NewEnemyAt({0, 3}), third = NewEnemyAt({-4, 0});
    // The targets are listed nearest first, at 2, 3 and 4 units. Five razors take them in turn,
    // and the two left over both go to the third.
    Execute("razor", {{first, {2, 0}}, {second, {0, 3}}, {third, {-4, 0}}});
    RunSeconds(0.6);
    std::vector<Entity> aims;
    for (const Entity razor : Shots()) {
        EXPECT_EQ(razor.Get<ChainingProjectileComponent>().CollisionsCount, 2);
        EXPECT_THAT(razor.Get<ProjectileBloodDotEffectOnHitComponent>().BloodDotModifier.Effect.DamageValue,
                    FloatEq(3));
        aims.push_back(razor.Get<ChainingProjectileComponent>().Target);
    }
    EXPECT_THAT(aims, ElementsAre(first, second, third, third, third));
}

// Whoever hears of a new razor or lance finds it fitted out: chaining and bleeding, or flying back.
TEST_F(Gunslinger, RazorsAndLancesAreAnnouncedOnceFittedOut) {
    // The tag is set before the razor is fired too, and the razor's expected text shows that it
    // changes nothing there.
    Hero.Get<IceLanceEnableFlyBackTag>();
    std::vector<std::string> announced;
    for (const std::string name : {"razor", "lance"}) {
        auto& logic = *Content::Load<BaseAbilityLogic>("test/" + name);
        // The components are looked up inside the handler, at the moment of the announcement. One
        // added just after it would be missing from the text, where a check after Execute would
        // not notice. HitAudioComponent is expected to be absent at that moment.
        const Subscription heard = logic.OnProjectileCreated.Subscribe(&logic, [&](Entity shot) {
            const bool chains = shot.Has<ChainingProjectileComponent>(),
                       bleeds = shot.Has<ProjectileBloodDotEffectOnHitComponent>();
            announced.push_back(name + (chains && bleeds ? " chains and bleeds" : "") +
                                (shot.Has<HitAudioComponent>() ? " with its sound" : "") +
                                (shot.Has<FlyTowardsOwnerOnExitWorldSpaceComponent>() ? " flies back" : ""));
        });
        Execute(name, {{NewEnemyAt({2, 0}), {2, 0}}});
        // The logic outlives this loop and the handler holds references to its locals, so it must
        // be taken off before they go.
        logic.OnProjectileCreated.Unsubscribe(heard);
    }
    EXPECT_THAT(announced, ElementsAre("razor chains and bleeds", "lance flies back"));
}

TEST_F(Gunslinger, AStormAlwaysFiresOnceAndMarksItsOwnerWhileEquipped) {
    // The content asks for 0 projectiles and one bolt still flies. Without a target, as in the
    // next call, none does.
    Execute("storm", {{.EntityPosition = {3, 0.5f}}});
    EXPECT_EQ(Shots().size(), 1u);
    Execute("storm", {});
    RunSeconds(1);
    EXPECT_EQ(Shots().size(), 1u);

    auto& logic = *Content::Load<BaseAbilityLogic>("test/storm");
    logic.OnAbilityEquip(Hero, NewEntityAt({}));
    EXPECT_TRUE(Hero.Has<HasElectricStormAbilityTag>());
    logic.OnAbilityUnequip(Hero);
    EXPECT_FALSE(Hero.Has<HasElectricStormAbilityTag>());
}

// The inverse squint mirrors the aim through the feet, so a wave at (3, 0) leaves the muzzle for (-3, 0).
TEST_F(Gunslinger, ASquintTurnsFreezingWavesAboutTheOwnersFeet) {
    Hero.Set(AbilityDirectionModifierComponent{AbilityDirectionModifierEnum::Inverse});
    Execute("waves", {{.EntityPosition = {3, 0}}});
    const Entity wave = Shots().at(0);
    const Vec2 velocity = wave.Get<VelocityComponent>().Velocity;
    // From the muzzle at (0, 0.5) to (-3, 0) the way is (-3, -0.5), about -170.5 degrees. Merely
    // turning the shot round would give (-3, 0.5), about 170.5, and fail here.
    EXPECT_NEAR(std::atan2(velocity.y, velocity.x), std::atan2(-0.5f, -3.f), 1e-3);
    EXPECT_THAT(wave.Get<ProjectileFreezeOnHitComponent>().FreezeModifier.Effect.Power, FloatEq(0.5f));
}

TEST_F(Gunslinger, SaintSpheresStopWhenTheirTargetDies) {
    const Entity target = NewEnemyAt({3, 0});
    Execute("spheres", {{target, {3, 0}}, {NewEnemyAt({-3, 0}), {-3, 0}}});
    // At 0.2 seconds apart, two of the five spheres are out by now. Both fly right, since the
    // whole burst goes to the first target and the enemy on the left gets none.
    RunSeconds(0.3);
    ASSERT_EQ(Shots().size(), 2u);
    for (const Entity sphere : Shots())
        EXPECT_GT(sphere.Get<VelocityComponent>().Velocity.x, 0);
    target.Destroy();
    // The three spheres still due would have come within this second.
    RunSeconds(1);
    EXPECT_EQ(Shots().size(), 2u);
}

// The first bomb drops at once and the second about 5 seconds later, which the waits of 4.9 and
// 0.2 close in on. It must take the hero's position at that time and not the one at the call.
TEST_F(Gunslinger, TheSecondBombFallsLaterWhereTheOwnerStandsThen) {
    Execute("bombs", {});
    ASSERT_EQ(Shots().size(), 1u);
    Hero.Set(PositionComponent({4, 1}));
    RunSeconds(4.9);
    EXPECT_EQ(Shots().size(), 1u);
    RunSeconds(0.2);
    ASSERT_EQ(Shots().size(), 2u);
    EXPECT_THAT(Shots()[1].Get<PositionComponent>().Position(), IsAt(4, 1));
}

TEST_F(Gunslinger, ALongerLaserContinuesItsLineOfCollidersUntilItIsReset) {
    const Ref<BlastingLaserProjectileController> laser =
        Instantiate(LoadTemplate<BlastingLaserProjectileController>("test/laser"));
    const Ref<ColliderPack> line = laser->GetObject().Find("Line")->GetComponent<ColliderPack>();
    laser->SetLaserScale(1);
    EXPECT_EQ(line->Colliders().size(), 4u);
    // 4 circles x 2.6 = 10.4, which gives 10. They go on in the steps of 0.5 of the configured
    // ones, so the tenth lies at 9 x 0.5 = 4.5 and has the last one's radius of 0.4.
    laser->SetLaserScale(2.6f);
    ASSERT_EQ(line->Colliders().size(), 10u);
    EXPECT_THAT(line->Colliders().back().Offset, IsAt(0, 4.5f));
    EXPECT_THAT(line->Colliders().back().Radius, FloatEq(0.4f));
    laser->ResetProjectile();
    EXPECT_EQ(line->Colliders().size(), 4u);
}

// The template's check cannot count the circles of a child's pack, so a beam of one circle is refused when it is used.
TEST_F(Gunslinger, ALaserOfOneColliderIsRefusedWhenItIsLengthened) {
    const Ref<BlastingLaserProjectileController> laser =
        Instantiate(LoadTemplate<BlastingLaserProjectileController>("test/short_laser"));
    // The step between circles comes from two neighbours, and a single circle has none.
    // Instantiating the laser must still succeed; the error belongs to this call.
    EXPECT_THROW(laser->SetLaserScale(2), Error);
}

} // namespace
} // namespace dravelund
