/*
 * Fires special projectiles from the hero at sturdy targets and judges them by health lost, by
 * where bodies end up and by what is left in the world. The fixture writes two content kinds,
 * starts the projectile, damage, health and lifetime modules, and gives the hero a team. A test
 * then creates a projectile by its content address, often with a setup callback that receives its
 * controller, and runs time on until a moment of interest or until the projectile is dead.
 */
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/heat_maps/heat_maps.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/ref_component.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/content/content.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/projectiles/gravity_zones.h"
#include "gameplay/actors/projectiles/strikes.h"
#include "gameplay/combat/damage/damage_module.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/health/health_module.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/projectiles/projectile_module.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/camera/camera_shaker.h"
#include "kit/lifetime/lifetime_module.h"
#include "support/field_test.h"

namespace dravelund {
namespace {

class HubrisProjectiles : public FieldTest {
protected:
    HubrisProjectiles() {
        WriteContent("test", R"(
hole: {like: projectiles/hubris/black_hole, duration: 1.5}
big_bolt: {like: abilities/electric_storm/bolt, size: 1.5}
)");
        StartModules(ProjectileModuleInjector(), DamageModuleInjector(), HealthModuleInjector(),
                     EntityLifetimeModuleInjector());
        Hero.Set(TeamComponent{TeamEnum::Ally});
        // With a factor of 1 a critical hit deals no more than a plain one, so the tests can name
        // exact losses.
        Hero.Set(CriticalHitDamageMultiplierComponent(1));
        RunFrames(2);
    }

    static BaseProjectileData& Kind(const std::string& address) { return *Content::Load<BaseProjectileData>(address); }

    // Makes an enemy with 1000 health, enough to outlive the blows here; Lost counts from the same
    // 1000, so the two must change together. Velocity, applied force and friction are there so
    // that pulling and throwing zones can move it.
    Entity NewTarget(Vec2 position) {
        const Entity target = NewEntityAt(position);
        target.Set(TeamComponent{TeamEnum::Enemy});
        target.Set(MaxHealthComponent(1000));
        target.Set(HealthComponent{1000});
        target.Set(SpeedComponent(1));
        target.Get<QuadrantItem>();
        target.Get<EnemyTag>();
        target.Get<VelocityComponent>();
        target.Get<AppliedForceComponent>();
        target.Get<FrictionComponent>().SetValue(0.9f);
        EntityFactory::AddCircleColliderComponent(target, {.Radius = 0.3f});
        return target;
    }

    static float Lost(Entity target) { return 1000 - target.Get<HealthComponent>().CurrentHealth; }
    void RunUntilGone(Entity entity) {
        RunUntil([=] { return entity.IsDead(); }, 20);
    }

    Entity DropBomb(Vec2 at) const {
        const auto setup = [](VoidZoneProjectileController& bomb, Entity) { bomb.SetupVoidBomb(1, 0, 2, 1, 0.6f); };
        return Kind("abilities/void_zone/bomb")
            .CreateProjectile<VoidZoneProjectileController>(Hero, setup, {}, at, 1, 0);
    }
};

// Its trigger goes a frame late: those who step on it in one frame must open one zone, with one shake, not one each.
TEST_F(HubrisProjectiles, AVoidBombOpensOnceHoweverManyStepOnIt) {
    const Entity bomb = DropBomb({3, 0});
    RunSeconds(1);
    const Entity first = NewTarget({3, 0}), second = NewTarget({3, 0.2f});
    // Both entries are raised by hand with no frame between them, which makes the two steps
    // simultaneous. The listeners sit on the bomb's child colliders, hence the walk through its
    // children.
    for (Entity child : bomb.Get<ParentComponent>().Children)
        if (const auto* listeners = child.TryGet<CollisionListenersContainer>())
            for (Entity stepper : {first, second})
                listeners->EnterListeners.Raise(child, stepper);
    EXPECT_EQ(Filter<ShakeCameraEvent>(*Game).Count(), 1);
    RunUntilGone(bomb);
    EXPECT_GT(Lost(first), 0);
    EXPECT_GT(Lost(second), 0);
}

TEST_F(HubrisProjectiles, AVoidBombWaitsForAnEnemyAndShunsItsOwnTeam) {
    const Entity bomb = DropBomb({3, 0});
    RunSeconds(1);
    const Entity ally = NewTarget({3, 0});
    ally.Set(TeamComponent{TeamEnum::Ally});
    RunSeconds(4);
    EXPECT_TRUE(bomb.IsAlive());
    EXPECT_EQ(Lost(ally), 0);
}

TEST_F(HubrisProjectiles, AnElectricStormBoltHarmsNothingForItsFirstTenthOfASecond) {
    // The far target shows that the bolt does strike, so the near one's zero cannot come from a
    // bolt that harms nothing at all.
    const Entity near = NewTarget({0.5f, 0}), far = NewTarget({3, 0});
    RunUntilGone(Kind("abilities/electric_storm/bolt").CreateProjectile(Hero, {}, {5, 0}, 1, 0));
    EXPECT_EQ(Lost(near), 0);
    EXPECT_EQ(Lost(far), 7);
}

// The great bolt bursts into two plain bolts at each of its three strikes; the plain ones burst into nothing.
TEST_F(HubrisProjectiles, AGreatBoltBurstsIntoBoltsWhereItStrikesAndASizedBoltIsScaled) {
    for (float x : {1.0f, 2.0f, 3.0f})
        NewTarget({x, 0});
    RunUntilGone(Kind("abilities/electric_storm/great_bolt").CreateProjectile(Hero, {}, {5, 0}, 1, 0));
    // 3 strikes * 2 bolts = 6: the great bolt is dead by now and the plain ones are still alive.
    EXPECT_EQ(Filter<ProjectileComponent>(*Game).Count(), 6);

    const Entity big = Kind("test/big_bolt").CreateProjectile(Hero, {}, {5, 0}, 1, 0);
    EXPECT_FLOAT_EQ(big.Get<RefComponent<Transform>>().Reference->LocalScale().x, 1.5f);
}

TEST_F(HubrisProjectiles, ABlackHolePullsInAndThenThrowsOut) {
    const Entity enemy = NewTarget({1.6f, 0});
    const auto setup = [](BlackHoleProjectileController& hole, Entity) { hole.Setup(4); };
    const Entity hole = Kind("test/hole").CreateProjectile<BlackHoleProjectileController>(Hero, setup, {}, {}, 0, 0);
    RunSeconds(1);
    const float pulled = PositionOf(enemy).x;
    EXPECT_LT(pulled, 1.5f);
    RunUntilGone(hole);
    // The throw needs time to carry the enemy after the hole is gone. Its distance is measured
    // from the pulled-in place, so the enemy must move outwards by more than 1.
    RunSeconds(0.5);
    EXPECT_GT(PositionOf(enemy).x, pulled + 1);
}

TEST_F(HubrisProjectiles, ASunstrikeFollowsItsTargetWhileItChargesAndStrikesWhereItWasLastSeen) {
    const Entity target = NewTarget({2, 0});
    const auto setup = [&](SunstrikeProjectileController& strike, Entity) { strike.Setup(target, 1); };
    const Entity strike = Kind("abilities/sunstrike/strike")
                              .CreateProjectile<SunstrikeProjectileController>(Hero, setup, {2, 0}, {2, 0}, 0, 0);
    target.Get<PositionComponent>().SetPosition({2, 2});
    RunSeconds(0.3);
    EXPECT_THAT(PositionOf(strike), IsAt(2, 2));
    // Stands 0.2 from where the target was last seen. At 0.6 s the strike is still charging and
    // costs it nothing; by 1.6 s it has lost 30, which shows that the blow fell without a living
    // target.
    const Entity bystander = NewTarget({2, 2.2f});
    target.Destroy();
    RunSeconds(0.3);
    EXPECT_THAT(PositionOf(strike), IsAt(2, 2));
    EXPECT_EQ(Lost(bystander), 0);
    RunSeconds(1);
    EXPECT_EQ(Lost(bystander), 30);
    EXPECT_TRUE(strike.IsAlive());
    RunUntilGone(strike);
}

TEST_F(HubrisProjectiles, AVoidSpiralPullsAndGrindsInTicksForItsWholeLife) {
    const Entity enemy = NewTarget({1.2f, 0});
    const auto setup = [](VoidSpiralController& spiral, Entity) { spiral.SetupVoidSpiral(0.5f, -2, 1.5f); };
    const Entity spiral =
        Kind("abilities/void_spiral/spiral").CreateProjectile<VoidSpiralController>(Hero, setup, {}, {}, 0, 0);
    RunSeconds(2);
    EXPECT_LT(PositionOf(enemy).x, 1);
    const float early = Lost(enemy);
    // At least 12 must be lost in the first two seconds and 12 more afterwards, so a spiral that
    // grinds only at its start would fail.
    EXPECT_GE(early, 4 * 3);
    RunUntilGone(spiral);
    EXPECT_GE(Lost(enemy), early + 4 * 3);
    // A zone left behind would go on pulling, so none may remain a few frames after the spiral.
    RunFrames(3);
    EXPECT_TRUE(Filter<GZoneComponent>(*Game).IsEmpty());
}

} // namespace
} // namespace dravelund
