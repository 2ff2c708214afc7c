/*
 * Fires weapon logics and looks at the projectiles, damage and errors that result, and checks the
 * aiming helpers that the weapons share. The fixture writes a set of small abilities into the
 * content folder "test"; a test then either equips one, so that it fires in play, or runs its
 * logic directly with the hero as owner. Shots are counted by filtering the world for projectiles,
 * which works because the test shot hardly moves and lives for a minute. Several entries are wrong
 * on purpose and are loaded just by the tests that expect the error.
 */
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/ecs/world_space.h"
#include "engine/content/content.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_direction.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/abilities/weapons/void_weapon_logics.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "gameplay/combat/world/world_components.h"

namespace dravelund {
namespace {

using testing::ElementsAre;

class Weapons : public AbilityTest {
protected:
    Weapons() {
        // At speed 0.01 and with 60 s to live, a shot stays where it was fired and is still there
        // to be counted at the end of a test. The volley's cooldown of 60 keeps a second burst out
        // of the same test. The fans share _fan, whose order defaults to null, so each of them has
        // to name one, while count falls back to 5. The entries built on spike_hit or on the
        // sunray's ray name a projectile of the wrong kind; that raises an error when the entry is
        // loaded, not when it is written here.
        WriteContent("test", R"(
shot: {like: abilities/ice_lance/lance, speed: 0.01, duration: 60}
volley: {type: AbilityData, cooldown: 60, logic: {type: BasicProjectileShooter, projectile: shot, projectileCount: 2}}
spikes: {type: BasicProjectileShooter, projectile: abilities/bosses/arachnotron/spike_hit}
spiky_grenade: {type: GrenadeWeaponLogic, grenadeProjectile: abilities/grenade/grenade, spawnsShrapnelOnExplosion: true,
                shrapnelProjectile: abilities/bosses/arachnotron/spike_hit}
spiky_western: {type: WesternWeaponLogic, westernWeaponProjectileData: abilities/bosses/arachnotron/spike_hit}
blasting_spin: {type: SpinningLaserLogic, combatLaserProjectileData: abilities/sunray/ray}
spiky_axe: {type: WhirlingAxeWeaponLogic, projectileData: abilities/bosses/arachnotron/spike_hit}
spiky_revolver: {type: RevolverWeaponLogic, revolverProjectile: abilities/bosses/arachnotron/spike_hit}
spiky_great_revolver: {type: RevolverWeaponLogic, revolverProjectile: shot, useUpgradedProjectiles: true,
                       upgradedProjectile: abilities/bosses/arachnotron/spike_hit}
spiky_shotgun: {type: ShotgunBaseWeaponLogic, projectile: abilities/bosses/arachnotron/spike_hit,
                blastEffectData: abilities/shotgun/blast}
spiky_railgun: {type: RailgunWeaponLogic, projectile: abilities/bosses/arachnotron/spike_hit,
                blastEffectData: abilities/railgun/blast}
spiky_razor: {type: ChainingRazorWeaponLogic, razorBallWeaponProjectileData: abilities/bosses/arachnotron/spike_hit}
spiky_waves: {type: FreezingWavesAbilityLogic, projectile: abilities/bosses/arachnotron/spike_hit}
spiky_lance: {type: IceLanceWeaponLogic, projectile: abilities/bosses/arachnotron/spike_hit}
spiky_shatter: {type: FreezingVengeanceWeaponLogic, projectile: projectiles/frost/vengeance, spawnShatterProjectiles: true,
                shatterProjectile: abilities/bosses/arachnotron/spike_hit}
spiky_missiles: {type: TrackingMissileBaseWeaponLogic, trackingMissileWeaponProjectile: abilities/bosses/arachnotron/spike_hit}
spiky_massacre: {type: MassacreAbilityLogic, sliderBarTemplate: presentation/slider_bar,
                 massacreProjectileData: abilities/bosses/arachnotron/spike_hit}
plain_storm: {type: ElectricStormWeaponLogic, projectile: shot}
lance: {type: IceLanceWeaponLogic, projectile: shot}
voids: {type: VoidZoneWeaponLogic, projectile: abilities/void_zone/bomb, delayBetweenShots: 60}
_fan:
  params: {order: ~, count: 5}
  type: FanAbilityLogic
  bulletProjectileData: shot
  shotParts: [{bulletsCount: $count, spreadAngleDeg: 60, shotType: $order}]
together: {like: _fan, order: Simultaneously}
single: {like: _fan, order: Simultaneously, count: 1}
leftward: {like: _fan, order: QueueFromRightToLeft}
outward: {like: _fan, order: QueueFromCenterToOutwards, count: 4}
inward: {like: _fan, order: QueueFromOutwardsToCenter}
)");
    }

    std::vector<Entity> Shots() { return Filter<ProjectileComponent>(*Game).Entities(); }

    // Skips equipping and cooldown: the logic runs within this call, and its target is a bare
    // position with no entity behind it.
    void Execute(const std::string& logic, Vec2 target) {
        Content::Load<BaseAbilityLogic>(logic)->Execute(Hero, {{.EntityPosition = target}});
    }
};

TEST_F(Weapons, ABurstOutlastsAnUnequipAndWaitsOutAPause) {
    NewEnemyAt({5, 0});
    // The volley's own 2 and these 1.9 make 3.9, and 3 shots are expected at the end: the fraction
    // is dropped, not rounded.
    Hero.Set(ProjectileCountComponent(1.9f));
    const Entity volley = Equip("test/volley");
    RunFrames(3);
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_EQ(Shots()[0].Get<ProjectileAbilitySourceComponent>().AbilitySource, volley);

    // One of the three shots is out. The burst has to live on without its equipped ability, stand
    // still while the clock is paused, and fire the other two afterwards; by then the ability's
    // entity is gone as well.
    Content::Load<AbilityData>("test/volley")->Unequip(Hero, volley);
    Clock->PauseGame();
    RunSeconds(2);
    EXPECT_EQ(Shots().size(), 1u);
    Clock->UnpauseGame();
    RunSeconds(3);
    EXPECT_TRUE(volley.IsDead());
    EXPECT_EQ(Shots().size(), 3u);
}

// Some of these have a valid main projectile and a wrong second one, such as the grenade's
// shrapnel, the revolver's upgrade and the shatter shots. Each such field needs its own check at
// load time, since a test of the main field would miss it.
TEST_F(Weapons, TheWeaponsOfPlainShotsTakeNoOtherKind) {
    for (const char* logic : {"test/spikes", "test/spiky_grenade", "test/spiky_western", "test/spiky_axe",
                              "test/spiky_revolver", "test/spiky_great_revolver", "test/spiky_shotgun",
                              "test/spiky_railgun", "test/blasting_spin", "test/spiky_razor", "test/spiky_waves",
                              "test/spiky_lance", "test/spiky_shatter", "test/spiky_missiles", "test/spiky_massacre"})
        EXPECT_THAT([&] { Content::Load<BaseAbilityLogic>(logic); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr("not a ProjectileData")))
            << logic;
}

// The shot is a plain ProjectileData, which other logics here accept, so the error comes from the
// storm's narrower demand.
TEST_F(Weapons, TheElectricStormTakesOnlyItsOwnBolts) {
    EXPECT_THAT([] { Content::Load<BaseAbilityLogic>("test/plain_storm"); },
                testing::ThrowsMessage<Error>(testing::HasSubstr("not a ElectricStormProjectileData")));
}

TEST_F(Weapons, ABurstEndsQuietlyWithItsOwnerOrWithTheRun) {
    NewEnemyAt({5, 0});
    Equip("test/volley");
    RunFrames(3);
    // The second shot of the burst is still due. With its owner gone it must be dropped, so the
    // count stays at 1.
    Hero.Destroy();
    RunSeconds(1);
    EXPECT_EQ(Shots().size(), 1u);

    Content::Load<AbilityData>("test/volley")
        ->AbilityComponent.AbilityLogic->Execute(NewEnemyAt({}), {{.EntityPosition = {5, 0}}});
    // The worlds are replaced right after the cast, with the burst still under way. Nothing of it
    // may fire into the new world, where the count has to be 0.
    RenewWorlds();
    RunSeconds(1);
    EXPECT_EQ(Shots().size(), 0u);
}

// The logic outlives the run, and its count of live bombs must not: each run's world has its own eight.
TEST_F(Weapons, TheVoidZoneDropsAtMostEightBombsInEveryRun) {
    for (int run = 0; run < 2; ++run) {
        if (run > 0) StartNextRun();
        // Ten drops are two more than the limit. If the count of the first run were carried over,
        // the second would start at its limit and drop too few.
        for (int drop = 0; drop < 10; ++drop)
            Execute("test/voids", {});
        EXPECT_EQ(Filter<VoidBombTag>(*Game).Count(), VoidZoneWeaponLogic::MAX_VOID_BOMBS_COUNT) << "run " << run;
    }
}

TEST_F(Weapons, TheIceLanceHurtsAndSlowsTheNearestEnemy) {
    Hero.Set(PositionComponent({0, 4}));
    // The two stand on opposite sides of the hero, 6 and 2 away, so a lance on its way to the near
    // one cannot touch the far one by accident.
    const Entity far = NewEnemyAt({-6, 4}), near = NewEnemyAt({2, 4});
    Equip("abilities/ice_lance/level3");
    RunSeconds(0.6);
    EXPECT_LT(HealthOf(near), 100);
    EXPECT_TRUE(near.Has<FreezeEffectComponent>());
    EXPECT_EQ(HealthOf(far), 100);
}

TEST_F(Weapons, TheIceLanceObeysItsOwnersSquintAndUpgrade) {
    Hero.Set(AbilityDirectionModifierComponent{AbilityDirectionModifierEnum::Inverse});
    Hero.Get<IceLanceEnableFlyBackTag>();
    Execute("test/lance", {3, 0.5f});

    const Entity lance = Shots().at(0);
    // The target lies to the right, and Inverse sends the lance left at the full 0.01 of the test
    // shot.
    EXPECT_THAT(lance.Get<VelocityComponent>().Velocity, IsAt(-0.01f, 0));
    // The upgrade swaps one rule for the other: the lance is not destroyed on leaving the world
    // space but flies back to its owner, once.
    EXPECT_FALSE(lance.Has<DestroyOnExitWorldSpaceTag>());
    EXPECT_EQ(lance.Get<FlyTowardsOwnerOnExitWorldSpaceComponent>().Count, 1);
}

TEST_F(Weapons, AThrownOffAimTurnsAtMostAQuarterAndKeepsItsReach) {
    Hero.Set(AbilityDirectionModifierComponent{AbilityDirectionModifierEnum::Range});
    // The angle is random, so the limits are tried over many draws.
    for (int draw = 0; draw < 200; ++draw) {
        const float angle = GetRandomAngle();
        EXPECT_GE(angle, MinModifyAngleRad);
        EXPECT_LE(angle, MaxModifyAngleRad);

        const Vec2 target = GetModifiedTargetPosition(Hero, {1, 1}, {4, 1});
        // The aim turns about the position passed in, (1, 1), not about the hero. The distance of
        // 3 is kept, and a turn of at most 90 degrees cannot bring x below 1; the small tolerance
        // is for a full quarter turn, where rounding may fall on either side.
        EXPECT_NEAR(Length(target - Vec2(1, 1)), 3, 1e-4f);
        EXPECT_GE(target.x, 1 - 1e-4f);
    }
}

TEST_F(Weapons, AFanFiresInItsOrder) {
    struct Case {
        std::string Logic;
        // AtOnce is the number of shots out when Execute returns, and Degrees lists all of them in
        // firing order, counterclockwise from the aim.
        std::size_t AtOnce;
        std::vector<int> Degrees;
    };
    // Five shots over 60 degrees leave four gaps of 15, hence 30 down to -30. A fan of one has no
    // gap to divide by and must fire straight ahead. The outward and inward orders fire in pairs,
    // one shot on each side, so two are out at once.
    for (const Case& fan : {Case{"together", 5, {30, 15, 0, -15, -30}}, Case{"single", 1, {0}},
                            Case{"leftward", 1, {-30, -15, 0, 15, 30}}, Case{"outward", 2, {20, -20, 40, -40}},
                            Case{"inward", 2, {30, -30, 15, -15, 0}}}) {
        // The shots of earlier cases are still alive, so each case looks just at those after this
        // count. That relies on the filter listing projectiles in the order of their creation.
        const std::size_t before = Shots().size();
        Execute("test/" + fan.Logic, {4, 0});
        EXPECT_EQ(Shots().size() - before, fan.AtOnce) << fan.Logic;
        RunSeconds(1);

        std::vector<int> degrees;
        const std::vector<Entity> shots = Shots();
        for (const Entity shot : std::span(shots).subspan(before)) {
            const Vec2 velocity = shot.Get<VelocityComponent>().Velocity;
            degrees.push_back(ToInt(std::round(std::atan2(velocity.y, velocity.x) / Deg2Rad)));
        }
        EXPECT_EQ(degrees, fan.Degrees) << fan.Logic;
    }
}

TEST_F(Weapons, AFanAimedAtItsOwnFeetHasNoAimAndFiresNothing) {
    // A target equal to the owner's own position gives no direction. The fan then reports one
    // error and fires nothing, rather than sending shots along a zero vector.
    Execute("test/together", Hero.Get<PositionComponent>().Position());
    RunFrames(2);
    EXPECT_TRUE(Shots().empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("has no aim")));
}

TEST_F(Weapons, EveryEnemyAttackHitsAHeroWhoStandsStill) {
    const Entity enemy = NewEnemyAt({5, 0});
    for (const std::string name : {"cinder", "herald", "spitter", "mech", "seraph", "furnace"}) {
        HealthOf(Hero) = 100;
        Content::Load<AbilityData>("abilities/enemy_attacks/" + name)
            ->AbilityComponent.AbilityLogic->Execute(enemy, {{Hero}});
        // Long enough for the attack to land before the next one starts and the health is reset.
        // The upper bound shows that it hit, the lower that one attack costs less than 40.
        RunSeconds(6);
        EXPECT_THAT(HealthOf(Hero), testing::AllOf(testing::Lt(100), testing::Gt(60))) << name;
    }
}

TEST_F(Weapons, TheAimingStickSteersForThreeSecondsAndThenTheFeetDo) {
    Hero.Get<InputMovementDirectionComponent>().LastNoneZeroNormalizedDirection = {0, 1};
    Hero.Get<InputAimingDirectionComponent>().LastNoneZeroNormalizedDirection = {1, 0};
    std::array<Vec2, 4> points;

    RunSeconds(2.9);
    BaseWeaponLogic::FillTargetPositionInAimingDirection(Hero, 0, points);
    // Four points share a full turn, so each lies 90 degrees on from the last, at a distance of 5
    // from the hero. The first lies along the aiming stick.
    EXPECT_THAT(points, ElementsAre(IsAt(5, 0), IsAt(0, 5), IsAt(-5, 0), IsAt(0, -5)));
    // At 3.1 s without new input the stick no longer counts, and the first point follows the last
    // step, which was upwards.
    RunSeconds(0.2);
    BaseWeaponLogic::FillTargetPositionInAimingDirection(Hero, 0, points);
    EXPECT_THAT(points[0], IsAt(0, 5));
}

TEST_F(Weapons, AheadOfAnOwnerIsWhereTheHeroLastSteppedElseWhereItMovesElseWhereItFaces) {
    const Entity enemy = NewEnemyAt({10, 0});
    enemy.Get<FacingDirectionComponent>().SetFacingDirection(enemy, FacingDirection::Left);
    Hero.Get<FacingDirectionComponent>().SetFacingDirection(Hero, FacingDirection::Right);
    // With a step or enough speed the point lies 5 ahead, otherwise 7 ahead of the face, and the
    // 0.5 passed in is added to y. So the enemy at (10, 0) moving down gives (10, -5 + 0.5). A
    // speed of about 0.14 is too slow to count, and 0.2 is enough. A zero step means that there
    // was none.
    const struct {
        const char* owner;
        Vec2 lastStep, velocity, ahead;
    } cases[] = {
        {"hero", {0, 1}, {-3, 0}, {0, 5.5f}},       // The step wins over the velocity.
        {"hero", {}, {-3, 0}, {-5, 0.5f}},          // Without a step, along the velocity.
        {"hero", {}, {0.1f, -0.1f}, {7, 0.5f}},     // Too slow to count: seven ahead of its face.
        {"enemy", {0, 1}, {0, -0.2f}, {10, -4.5f}}, // An enemy's is never the hero's step.
        {"enemy", {0, 1}, {}, {3, 0.5f}},
    };
    for (const auto& [owner, lastStep, velocity, ahead] : cases) {
        // The names are compared as strings, since comparing two char pointers would compare
        // addresses. The step is written to the hero in the enemy's cases too, so that a wrong use
        // of it would show.
        const Entity actor = owner == std::string("hero") ? Hero : enemy;
        Hero.Get<InputMovementDirectionComponent>().LastNoneZeroNormalizedDirection = lastStep;
        actor.Get<VelocityComponent>().Velocity = velocity;
        EXPECT_THAT(BaseWeaponLogic::GetTargetPositionInMovementDirection(actor, 0.5f), IsAt(ahead.x, ahead.y))
            << owner << " stepping " << lastStep.x << "," << lastStep.y;
    }
}

TEST_F(Weapons, ARandomTargetLiesStrictlyWithinItsRange) {
    // The squares stand for distances 1, 2 and 3. Between 1 and 3, both ends excluded, just the
    // one at 2 is left, so the random pick has a single answer. From 3 to 5, or with no targets,
    // there is no index at all.
    const Targets targets{{.SqrDistanceToTarget = 1}, {.SqrDistanceToTarget = 4}, {.SqrDistanceToTarget = 9}};
    EXPECT_EQ(targets[BaseWeaponLogic::GetRandomTargetIndexInRange(1, 3, targets).value()].SqrDistanceToTarget, 4);
    EXPECT_FALSE(BaseWeaponLogic::GetRandomTargetIndexInRange(3, 5, targets));
    EXPECT_FALSE(BaseWeaponLogic::GetRandomTargetIndexInRange(0, 5, {}));
}

} // namespace
} // namespace dravelund
