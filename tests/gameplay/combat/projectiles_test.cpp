/*
 * Covers how projectiles fly, strike, chain, split, bounce and end, and how the zones and
 * explosions behave. Shots come from content kinds that the fixture writes, or from the game's own
 * addresses, and are created with the hero as their source; a test may then add components to the
 * new entity before any frame runs to change its behaviour. Results are read from health lost,
 * motion, effect components and whether entities still live. Some tests repeat a shot because
 * controllers are reused, and state left by one shot could spoil the next.
 */
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/heat_maps/heat_maps.h"
#include "core/ecs/physics/collider_pack.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "engine/base/random.h"
#include "engine/content/content.h"
#include "gameplay/abilities/weapons/expand_zone_weapon_logic.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/projectiles/explosion_zones.h"
#include "gameplay/actors/projectiles/orphan_projectiles.h"
#include "gameplay/combat/damage/damage_module.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/health/health_module.h"
#include "gameplay/combat/projectiles/damage_zone.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/projectiles/projectile_module.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/camera/camera_controller.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/lifetime/lifetime_module.h"
#include "support/field_test.h"

namespace dravelund {

namespace {

using testing::HasSubstr;
using testing::SizeIs;

// Counts its resets, which AReusedControllerIsResetOnceForEachShot compares with the shots it
// served.
class CountingController : public ProjectileController {
public:
    void ResetProjectile() override { ++Resets; }

    int Resets = 0;
};

class Projectiles : public FieldTest {
protected:
    Projectiles() {
        Types::Add<CountingController>();
        // A dart deals 10 fire damage; a lance is a dart with one penetration; a ghost flies on
        // through its hits and has a duration of 30, long enough to be counted after other shots
        // have died.
        WriteContent("shots", R"(
dart: {like: projectiles/_plain, sprite: art/shots/ice_lance, damage: 10, damageType: Fire}
lance: {like: dart, penetrationCount: 1}
ghost: {like: dart, duration: 30, speed: 20, usePenetrationLogic: false, template: {components: [ProjectileController: {awakeColliders: ~}]}}
counted: {type: ProjectileData, duration: 0.1, template: {components: [CountingController]}}
)");
        StartModules(ProjectileModuleInjector(), DamageModuleInjector(), HealthModuleInjector(),
                     EntityLifetimeModuleInjector());
        Hero.Set(TeamComponent{TeamEnum::Ally});
        Hero.Set(CriticalHitDamageMultiplierComponent(1));
        RunFrames(2);
    }

    static BaseProjectileData& Kind(const std::string& address) { return *Content::Load<BaseProjectileData>(address); }
    Entity Shoot(const std::string& name, Vec2 at) const {
        return Kind("shots/" + name).CreateProjectile(Hero, {}, at, 1, 0);
    }

    // Lost counts from the 100 health given here, so the two must change together. The bare Get
    // calls are made for their effect of adding a component.
    Entity NewTarget(Vec2 position, TeamEnum team = TeamEnum::Enemy) {
        const Entity target = NewEntityAt(position);
        target.Set(TeamComponent{team});
        target.Set(MaxHealthComponent(100));
        target.Set(HealthComponent{100});
        target.Set(SpeedComponent(1));
        target.Get<QuadrantItem>();
        EntityFactory::AddCircleColliderComponent(target, {.Radius = 0.3f});
        if (team == TeamEnum::Enemy) target.Get<EnemyTag>();
        return target;
    }

    static float Lost(Entity target) { return 100 - target.Get<HealthComponent>().CurrentHealth; }
    void RunUntilGone(Entity entity) {
        RunUntil([=] { return entity.IsDead(); }, 20);
    }
};

TEST_F(Projectiles, FaceTheirFlight) {
    // Angle 0 points up and grows anticlockwise, so right is -Pi / 2 and down is Pi. The first
    // four targets lie 3 away, and scaling by 5 / 3 gives a speed of 5. The last, on the starting
    // point itself, leaves the shot at angle 0 without velocity.
    const std::pair<Vec2, float> cases[] = {
        {{0, 3}, 0}, {{3, 0}, -Pi / 2}, {{-3, 0}, Pi / 2}, {{0, -3}, Pi}, {{0, 0}, 0}};
    for (const auto& [target, angle] : cases) {
        const Entity dart = Kind("shots/dart").CreateProjectile(Hero, {}, target, 0.5f, 3);
        EXPECT_NEAR(dart.Get<RotationComponent>().RadAngle(), angle, 1e-5);
        EXPECT_THAT(dart.Get<VelocityComponent>().Velocity, IsAt(target.x * 5 / 3, target.y * 5 / 3));
        // The last argument is added to the kind's damage: 10 + 3 = 13.
        EXPECT_EQ(dart.Get<DamageComponent>().Damage, 13);
    }
}

// However near the target, the shot flies at its full speed towards it.
TEST_F(Projectiles, FlyAtFullSpeedTowardsATargetAHairAway) {
    // The gap is about 0.000001. A direction that took so short a vector for zero would leave the
    // shot standing still.
    const Entity dart = Kind("shots/dart").CreateProjectile(Hero, {1, 1}, {1.000001f, 1}, 0.5f, 0);
    EXPECT_THAT(dart.Get<VelocityComponent>().Velocity, IsAt(5, 0));
    EXPECT_NEAR(dart.Get<RotationComponent>().RadAngle(), -Pi / 2, 1e-5);
}

TEST_F(Projectiles, RefuseABadTargetOrController) {
    const int before = Game->EntityCount();
    EXPECT_THAT(ErrorOf([&] { Shoot("dart", {NAN, 0}); }), HasSubstr("is incorrect!"));
    // A refused shot may not leave a half-made entity behind.
    EXPECT_EQ(Game->EntityCount(), before);
    EXPECT_THAT(ErrorOf([&] {
                    Kind("shots/dart").CreateProjectile<CountingController>(Hero, [](auto&, Entity) {}, {}, {}, 1, 0);
                }),
                HasSubstr("has no CountingController"));
}

TEST_F(Projectiles, AReusedControllerIsResetOnceForEachShot) {
    std::map<CountingController*, int> shots;
    for (int i = 0; i < 5; ++i)
        RunUntilGone(Kind("shots/counted")
                         .CreateProjectile<CountingController>(
                             Hero, [&](auto& controller, Entity) { ++shots[&controller]; }, {}, {}, 1, 0));
    // Five shots in turn are served by at most two controllers, so reuse is certain and a missing
    // reset would show in the counts.
    EXPECT_LE(shots.size(), 2u);
    for (const auto& [controller, count] : shots)
        EXPECT_EQ(controller->Resets, count);
}

TEST_F(Projectiles, PenetrationCountsFramesWithHitsAndSparesTheOwnTeam) {
    const Entity friendly = NewTarget({1, 0}, TeamEnum::Ally);
    // The two at x = 2 are struck in the same frame and use up the single penetration together.
    // The one at x = 4 then ends the lance, and the one at x = 6 is never reached.
    const Entity hit[] = {NewTarget({2, 0.1f}), NewTarget({2, -0.1f}), NewTarget({4, 0})};
    const Entity beyond = NewTarget({6, 0});
    RunUntilGone(Shoot("lance", {1, 0}));
    for (Entity target : hit)
        EXPECT_EQ(Lost(target), 10);
    EXPECT_EQ(Lost(friendly) + Lost(beyond), 0);
}

TEST_F(Projectiles, DamageFollowsTheDealersStatsAndNeverHeals) {
    struct Case {
        float Force, Fire, CriticalFactor, KillChance, Lost;
    };
    Hero.Set(CriticalHitChanceComponent(100));
    // The bonuses add up before they scale the dart's 10: 150 and 150 give 10 * (1 + 0.5 + 0.5) =
    // 20, and 20 and 30 give 1 - 0.8 - 0.7 = -0.5, held at 0. A critical factor of 3 gives 30, and
    // a sure kill takes all 50.
    for (const Case& c : {Case{150, 150, 1, 0, 20}, {100, 100, 3, 0, 30}, {20, 30, 1, 0, 0}, {100, 100, 1, 100, 50}}) {
        Hero.Set(ForceComponent(c.Force));
        Hero.Set(FireDamageComponent(c.Fire));
        Hero.Set(CriticalHitDamageMultiplierComponent(c.CriticalFactor));
        Hero.Set(KillChanceComponent(c.KillChance));
        const Entity target = NewTarget({2, 0});
        // Half health leaves room for a wrongful heal to show. Lost counts from 100, hence the 50
        // subtracted below; a target that has died counts as having lost its 50.
        target.Set(HealthComponent{50});
        target.Set(LivesComponent{});
        const Entity dart = Shoot("dart", {1, 0});
        RunUntilGone(dart);
        EXPECT_FLOAT_EQ(target.IsAlive() ? Lost(target) - 50 : 50, c.Lost);
        if (target.IsAlive()) target.Destroy();
    }
}

TEST_F(Projectiles, AZoneHitsAgainOnlyAfterItsColliderWasOff) {
    const Entity target = NewTarget({1, 0});
    const Entity zone = CreateDamageZone(Hero, {}, 7, 2);
    auto& collider = zone.Get<CollisionContainer>().ChildColliders.at(0).Get<ColliderComponent>();
    RunFrames(10);
    // Leaving and coming back is not enough for a second hit while the collider stays on;
    // switching it off for a frame is what lets the zone strike the same target again.
    target.Get<PositionComponent>().SetPosition({5, 0});
    RunFrames(2);
    target.Get<PositionComponent>().SetPosition({1, 0});
    RunFrames(2);
    EXPECT_EQ(Lost(target), 7);

    collider.Enabled = false;
    RunFrames();
    collider.Enabled = true;
    RunFrames(2);
    EXPECT_EQ(Lost(target), 14);
}

TEST_F(Projectiles, BossesDoNotFreezeAndOnlyAnAbilitysShotBurns) {
    const Entity common = NewTarget({2, 0}), boss = NewTarget({-2, 0});
    boss.Get<BossTag>();
    for (Entity target : {common, boss}) {
        const Entity dart = Shoot("dart", PositionOf(target));
        // Each dart carries both effects, so what a target ends up with depends on the target and
        // on the ability source alone. Only the boss's dart has that source.
        dart.Set(ProjectileFreezeOnHitComponent{{{.Duration = 5, .Power = 1}}});
        dart.Set(ProjectileFireDotEffectOnHitComponent{{{{.Duration = 5, .DamageValue = 1}}}});
        if (target == boss) dart.Set(ProjectileAbilitySourceComponent{NewEntityAt({})});
        RunUntilGone(dart);
    }
    RunFrames();
    EXPECT_TRUE(common.Has<FreezeEffectComponent>());
    EXPECT_FALSE(common.Has<FireDotEffectComponent>());
    EXPECT_FALSE(boss.Has<FreezeEffectComponent>());
    EXPECT_TRUE(boss.Has<FireDotEffectComponent>());
}

// At this speed a step is longer than the reach is wide.
TEST_F(Projectiles, AChainHopsToTheNearestOtherEnemyUntilItIsSpent) {
    // First and near are each other's nearest enemy at 1.5 apart, while far is over 6 away. The
    // chain of 3 goes first, near, first: 20 lost by one and 10 by the other.
    const Entity far = NewTarget({-4, 0}), first = NewTarget({2.17f, 0}), near = NewTarget({2.17f, 1.5f});
    const Entity razor = Shoot("ghost", {1, 0});
    razor.Set(ChainingProjectileComponent{3, first});
    RunUntilGone(razor);
    EXPECT_EQ(Lost(first), 20);
    EXPECT_EQ(Lost(near), 10);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(Projectiles, SplitWhereTheyHit) {
    NewTarget({2, 0});
    const Entity dart = Shoot("dart", {1, 0});
    dart.Set(SplittingProjectileComponent{Kind("shots/ghost"), 3});
    RunUntilGone(dart);
    EXPECT_EQ(Filter<ProjectileComponent>(*Game).Count(), 3);
}

TEST_F(Projectiles, BounceOffTheScreenUntilNoBounceIsLeft) {
    const Entity shot = Shoot("ghost", {0, 1});
    shot.Set(BounceOffScreenComponent{1});
    RunUntil([&] { return shot.Get<VelocityComponent>().Velocity.y < 0; });
    EXPECT_GT(PositionOf(shot).y, View->RightTop().y);
    EXPECT_FLOAT_EQ(shot.Get<RotationComponent>().RadAngle(), Pi);
    RunUntil([&] { return PositionOf(shot).y < 0; });
    // From y = 0 the shot, at speed 20, needs half the view's height / 20 to reach the bottom
    // edge; 0.1 s is added as a margin. With its one bounce spent it must die there, long before
    // its duration of 30 is over.
    RunSeconds(View->WorldSpaceHeight() / 2 / 20 + 0.1);
    EXPECT_TRUE(shot.IsDead());
}

TEST_F(Projectiles, BounceOffAnObstacle) {
    ObstacleMapSystem::Instance()->AddEntityToHeatMap({3, 0}, 3, 10);
    const Entity shot = Shoot("dart", {1, 0.2f});
    shot.Set(BounceOffObstacleComponent{5});
    RunSeconds(0.6);
    EXPECT_LT(PositionOf(shot).x, 1);
    EXPECT_GT(shot.Get<VelocityComponent>().Velocity.y, 0);
}

TEST_F(Projectiles, LifetimesStandStillInAPauseAndForLootInView) {
    const Entity plain = NewEntityAt({}), seen = NewEntityAt({}), unseen = NewEntityAt({100, 0});
    for (Entity entity : {plain, seen, unseen}) {
        entity.Set(LifetimeComponent{1});
        if (entity != plain) entity.Get<StopLifetimeTickInsideFOVComponent>();
    }
    // The 2 s in the pause count for nothing, so 0.9 s later a lifetime of 1 still has 0.1 left,
    // and a further 0.2 s ends it. The entity at x = 100 is out of view and ages like the plain
    // one.
    Clock->PauseGame();
    RunSeconds(2);
    Clock->UnpauseGame();
    RunSeconds(0.9);
    EXPECT_TRUE(plain.IsAlive() && unseen.IsAlive());
    RunSeconds(0.2);
    EXPECT_TRUE(plain.IsDead() && unseen.IsDead());
    EXPECT_TRUE(seen.IsAlive());
}

TEST_F(Projectiles, ThePushZoneMovesEnemiesAndHarmsNobody) {
    PutHeroAt({1, 1});
    for (int use = 0; use < 3; ++use) {
        const Entity enemy = NewTarget({2, 1}), ally = NewTarget({0, 1}, TeamEnum::Ally);
        // The ally gets the same moving parts as the enemy, so it stays put because of its team
        // and not because nothing could push it.
        for (Entity body : {enemy, ally}) {
            body.Get<VelocityComponent>();
            body.Get<AppliedForceComponent>();
            body.Get<FrictionComponent>().SetValue(0.9f);
        }
        Content::Load<ExpandZoneWeaponLogic>("abilities/push_zone")->CreateExpandZone(Hero);
        RunSeconds(1.5);
        EXPECT_GT(PositionOf(enemy).x, 4);
        EXPECT_THAT(PositionOf(ally), IsAt(0, 1));
        EXPECT_EQ(Lost(enemy), 0);
        EXPECT_TRUE(Filter<GZoneComponent>(*Game).IsEmpty());
    }
}

TEST_F(Projectiles, TheFieryExplosionBurnsItsWholeAreaOnceAndEndsWithItsAnimation) {
    const Entity inside = NewTarget({2, 0}), outside = NewTarget({3, 0});
    const auto setup = [](auto& blast, Entity) { blast.Setup(0, 2, TeamEnum::Ally); };
    const Entity blast = Kind("projectiles/zones/fiery_explosion")
                             .CreateProjectile<FieryExplosionProjectileController>(Hero, setup, {}, {}, 1, 0);
    RunSeconds(1);
    EXPECT_TRUE(blast.IsDead());
    EXPECT_EQ(Lost(inside), 15);
    EXPECT_EQ(Lost(outside), 0);
}

TEST_F(Projectiles, EachFrostyExplosionFreezesCommonEnemiesOnly) {
    const Entity enemy = NewTarget({1, 0}), boss = NewTarget({-1, 0}), ally = NewTarget({0, 1}, TeamEnum::Ally);
    boss.Get<BossTag>();
    const auto setup = [](auto& blast, Entity) { blast.Setup(0, 2, TeamEnum::Ally, {.Duration = 5, .Power = 1}); };
    for (int use = 0; use < 3; ++use) {
        RunUntilGone(Kind("projectiles/zones/frosty_explosion")
                         .CreateProjectile<FrostyExplosionProjectileController>(Hero, setup, {}, {}, 1, 0));
        EXPECT_TRUE(enemy.Has<FreezeEffectComponent>());
        // Removed so that the next explosion has to freeze the enemy anew.
        enemy.Del<FreezeEffectComponent>();
    }
    EXPECT_FALSE(boss.Has<FreezeEffectComponent>() || ally.Has<FreezeEffectComponent>());
}

TEST_F(Projectiles, AFrostyExplosionFreezesWhatHasNoTeamAndGivesItNone) {
    const Entity stray = NewTarget({1, 0});
    stray.Del<TeamComponent>();
    const auto setup = [](auto& blast, Entity) { blast.Setup(0, 2, TeamEnum::Neutral, {.Duration = 5, .Power = 1}); };
    RunUntilGone(Kind("projectiles/zones/frosty_explosion")
                     .CreateProjectile<FrostyExplosionProjectileController>(Hero, setup, {}, {}, 1, 0));
    EXPECT_TRUE(stray.Has<FreezeEffectComponent>());
    // Get adds a missing component, so a team read that way during the blast would be found here.
    EXPECT_FALSE(stray.Has<TeamComponent>());
}

// Its freezing area goes in the update after the blast's animation, one before the blast's own entity.
TEST_F(Projectiles, AFrostyExplosionTakesItsFreezingAreaAwayAsItsAnimationEnds) {
    const auto setup = [](auto& blast, Entity) { blast.Setup(0, 2, TeamEnum::Ally, {.Duration = 5, .Power = 1}); };
    const Entity blast = Kind("projectiles/zones/frosty_explosion")
                             .CreateProjectile<FrostyExplosionProjectileController>(Hero, setup, {}, {}, 1, 0);
    RunFrames();
    ASSERT_THAT(blast.Get<ParentComponent>().Children, SizeIs(1));
    const Entity area = blast.Get<ParentComponent>().Children.front();
    // Stops in the frame in which the lifetime runs out. Exactly one more separates the two ends:
    // the area is gone, the blast is not.
    RunUntil([&] { return blast.Get<LifetimeComponent>().Lifetime <= 0; });
    RunFrames();
    EXPECT_TRUE(area.IsDead());
    EXPECT_TRUE(blast.IsAlive());
}

TEST_F(Projectiles, AFreezingVengeanceBurstsOnceAfterItsDurationAndItsLifetimeCoversTheBurst) {
    const Entity near = NewTarget({1.5f, 0}), far = NewTarget({4, 0});
    std::vector<Entity> explosions;
    const auto setup = [&](FreezingVengeanceProjectileController& vengeance, Entity) {
        vengeance.SetupProjectile(30);
        vengeance.ExplosionEvent.Subscribe(&vengeance, [&](auto&, Entity shot) { explosions.push_back(shot); });
    };
    auto& kind = Kind("projectiles/frost/vengeance");
    const Entity spire = kind.CreateProjectile<FreezingVengeanceProjectileController>(Hero, setup, {}, {}, 0, 0);
    // The burst comes after the duration, so the lifetime must reach beyond it; with a shorter one
    // the spire would be gone before it burst.
    EXPECT_GT(spire.Get<LifetimeComponent>().Lifetime, 1.2f + 0.1f);
    RunSeconds(1);
    EXPECT_TRUE(explosions.empty());
    EXPECT_EQ(Lost(near), 0);
    RunUntilGone(spire);
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(explosions[0], spire);
    EXPECT_EQ(Lost(near), 30);
    EXPECT_EQ(Lost(far), 0);
}

TEST_F(Projectiles, AFreezingVengeanceEndedEarlyTakesItsWeaponsHandlerWithIt) {
    std::map<FreezingVengeanceProjectileController*, int> explosions;
    const auto shoot = [&](float damage) {
        return Kind("projectiles/frost/vengeance")
            .CreateProjectile<FreezingVengeanceProjectileController>(
                Hero,
                [&, damage](FreezingVengeanceProjectileController& vengeance, Entity) {
                    vengeance.SetupProjectile(damage);
                    vengeance.ExplosionEvent.Subscribe(&vengeance, [&](auto& self, Entity) { ++explosions[&self]; });
                },
                {}, {}, 0, 0);
    };
    for (int shot = 0; shot < 3; ++shot) {
        const Entity spire = shoot(10);
        RunFrames(2);
        // Ends the spire long before it would burst, with its handler still subscribed. Were that
        // handler kept by a reused controller, the full-length shot at the end would count more
        // than 1.
        spire.Set(LifetimeComponent{0});
        RunUntilGone(spire);
    }
    EXPECT_TRUE(explosions.empty());
    RunUntilGone(shoot(10));
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(explosions.begin()->second, 1);
}

TEST_F(Projectiles, ABlizzardShardLandsOnItsPointAfterItsFallAndHitsOnce) {
    const Entity below = NewTarget({3, 2}), beside = NewTarget({5, 2});
    const Entity shard = Kind("projectiles/frost/blizzard_shard").CreateProjectile(Hero, {3, 2}, {3, 2}, 0, 0);
    RunFrames(1);
    EXPECT_THAT(PositionOf(shard), IsAt(3, 2));
    // The shard's entity is at its landing point from the first frame, so its position tells
    // nothing about the fall; the test stops shortly before FallTime is over to show that no harm
    // is done yet.
    RunSeconds(BlizzardProjectileController::FallTime - 0.15f);
    EXPECT_EQ(Lost(below), 0);
    RunUntilGone(shard);
    EXPECT_EQ(Lost(below), 14);
    EXPECT_EQ(Lost(beside), 0);
}

} // namespace

} // namespace dravelund
