/*
 * Checks the saint's spheres, vortex and sunrays by running them on a hero and reading the
 * projectiles and pull zones they leave. Spheres are made directly through SphereAt or sprayed by
 * the vortex, and Shots separates the two kinds by their damage, which the content keeps different
 * for that purpose. Times in the checks follow from the durations and delays written in the
 * fixture, so the two have to change together.
 */
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/content/content.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/weapons/saint_vortex_ability_logic.h"
#include "gameplay/actors/projectiles/saint_projectiles.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {
namespace {

// Told apart by their damage.
constexpr float SphereDamage = 13, VortexDamage = 1;

// Spheres move at 0.01 unless a test asks for the fast kind, so they stay about where they were
// made and live long enough to be counted.
class Saints : public AbilityTest {
protected:
    Saints() {
        WriteContent("test", R"(
sphere: {like: abilities/saint_sphere/sphere, damage: 13, speed: 0.01, duration: 4,
         template: {components: [SaintSphereProjectileController: {explosionDelayNorm: [0.5, 0.75]}]}}
fast_sphere: {like: sphere, speed: 4}
vortex: {type: SaintVortexAbilityLogic, duration: 1, damageTickRate: 0.5, pullModifier: 0.5, projectileCount: 2,
         delayBetweenShots: 0.25, vortexProjectile: abilities/saint_vortex/vortex, sphereProjectile: sphere}
long_vortex: {like: vortex, duration: 6}
sunray: {type: SunrayWeaponLogic, laserProjectile: abilities/sunray/ray, projectileCount: 2, delayBetweenShots: 0.1}
)");
    }

    std::vector<Entity> Shots(float damage) {
        std::vector<Entity> shots;
        // The exact comparison works because 13 and 1 have exact float values and are compared as
        // the content gives them.
        for (const Entity shot : Filter<ProjectileComponent, DamageComponent>(*Game).Entities())
            if (shot.Get<DamageComponent>().Damage == damage) shots.push_back(shot);
        return shots;
    }
    static bool Burst(Entity sphere) {
        // A sphere counts as burst once it has friction above zero; having no friction component
        // means it has not.
        const auto* friction = sphere.TryGet<FrictionComponent>();
        return friction && friction->Friction() > 0;
    }
    static BaseAbilityLogic& Logic(const std::string& name) { return *Content::Load<BaseAbilityLogic>("test/" + name); }
    Entity SphereAt(Vec2 position, Vec2 direction = {0, 1}, const std::string& kind = "sphere") const {
        // The third argument is a point to aim at, not a direction, hence the sum.
        return Content::Load<SaintSphereProjectileData>("test/" + kind)
            ->CreateProjectile(Hero, position, position + direction, 1, 0);
    }
    // The spheres' knockback is a zone too, which fades.
    float PullForce() {
        std::vector<float> pulls;
        for (const Entity zone : Filter<GZoneComponent>(*Game).Entities())
            if (zone.Get<GZoneComponent>().Easing == Easing::None) pulls.push_back(zone.Get<GZoneComponent>().Force);
        // With no steady zone, or more than one, the result is NAN, which fails every EXPECT_NEAR
        // instead of passing on the wrong zone.
        return pulls.size() == 1 ? pulls[0] : NAN;
    }
};

// A lifetime of 4 and a share of 0.5 to 0.75 put the burst between 2 and 3 seconds. The limits are
// wider by one step of 0.05, and a sphere that ended without bursting would overrun the upper one.
TEST_F(Saints, ASphereBurstsByItselfWithinItsShareOfTheLifetime) {
    const Entity sphere = SphereAt({5, 5});
    float time = 0;
    for (; sphere.IsAlive() && !Burst(sphere) && time < 5; time += 0.05f)
        RunSeconds(0.05);
    EXPECT_GE(time, 1.95);
    EXPECT_LE(time, 3.05);
}

// At speed 4 a sphere covers 1.6 in 0.4 seconds. The first passes over the origin without bursting
// and the second meets the enemy one unit ahead. Neither could burst by itself yet, since that
// takes at least 2 seconds.
TEST_F(Saints, ASphereBurstsOnAnOpponentOnlyAndWidensItsColliders) {
    const Entity own = SphereAt({-1, 0}, {1, 0}, "fast_sphere"), other = SphereAt({2, 2}, {1, 0}, "fast_sphere");
    const Entity enemy = NewEnemyAt({3, 2});
    RunSeconds(0.4);
    EXPECT_LT(HealthOf(enemy), 100);
    EXPECT_FALSE(Burst(own));
    ASSERT_TRUE(Burst(other));
    // Bursting cuts the lifetime, of which over 3 seconds would otherwise be left.
    EXPECT_LT(other.Get<LifetimeComponent>().Lifetime, 1);
    for (const Entity child : other.Get<ParentComponent>().Children)
        if (const auto* collider = child.TryGet<ColliderComponent>()) EXPECT_FLOAT_EQ(collider->Radius, 0.55f);
}

// A volley every quarter second while the vortex lasts, and none once the enemy it locked on has died.
TEST_F(Saints, TheVortexSpraysVolleysUntilItsTimeOrItsTargetEnds) {
    const Entity near = NewEnemyAt({2, 0}), far = NewEnemyAt({6, 0});
    // Four volleys of two in one second make the 8 spheres, and the vortex itself is gone by 1.5
    // seconds.
    Logic("vortex").Execute(Hero, {{.Entity = near, .EntityPosition = {2, 0}}, {far, {6, 0}}});
    RunSeconds(1.5);
    EXPECT_EQ(Shots(SphereDamage).size(), 8u);
    EXPECT_EQ(Shots(VortexDamage).size(), 0u);

    Logic("vortex").Execute(Hero, {{.Entity = near, .EntityPosition = {2, 0}}});
    // Volleys at 0 and 0.25 seconds add four spheres to the earlier eight. The second that follows
    // would bring more if the vortex outlived its target.
    RunSeconds(0.3);
    near.Destroy();
    RunSeconds(1);
    EXPECT_EQ(Shots(SphereDamage).size(), 12u);
}

// The pull grows over the first half of the vortex's life to the locked enemy's speed times the modifier, and holds.
TEST_F(Saints, TheVortexPullBuildsUpOverItsFirstHalf) {
    const Entity enemy = NewEnemyAt({2, 0});
    // Of 6 seconds the first 3 build the pull up. After 1.5 it is at half, -0.5, and from 3 on it
    // holds at -1, which is an enemy speed of 2 times the modifier 0.5. The last wait ends at 6.2,
    // past the vortex's life.
    Logic("long_vortex").Execute(Hero, {{.Entity = enemy, .EntityPosition = {2, 0}}});
    RunSeconds(1.5);
    EXPECT_NEAR(PullForce(), -0.5, 0.05);
    const Entity vortex = Shots(VortexDamage).at(0);
    EXPECT_THAT(vortex.Get<PositionComponent>().Position(), IsAt(0, 0));
    RunSeconds(2);
    EXPECT_NEAR(PullForce(), -1, 0.01);
    RunSeconds(2);
    EXPECT_NEAR(PullForce(), -1, 0.01);
    RunSeconds(0.7);
    EXPECT_TRUE(vortex.IsDead());
}

// Without a target nothing is fired. With one, two rays leave 0.1 seconds apart, so 0.15 is enough
// to see both, each a child of the hero.
TEST_F(Saints, SunraysRideOnTheirOwnerAndBurn) {
    Logic("sunray").Execute(Hero, {});
    RunSeconds(0.2);
    EXPECT_TRUE(Filter<ProjectileComponent>(*Game).IsEmpty());

    const Entity enemy = NewEnemyAt({3, 0});
    Logic("sunray").Execute(Hero, {{enemy, {3, 0}}});
    RunSeconds(0.15);
    const std::vector<Entity> rays = Filter<ProjectileComponent>(*Game).Entities();
    ASSERT_EQ(rays.size(), 2u);
    for (const Entity ray : rays) {
        EXPECT_EQ(ray.Get<ChildComponent>().Parent, Hero);
        EXPECT_TRUE(ray.Has<ProjectileFireDotEffectOnHitComponent>());
    }
}

} // namespace
} // namespace dravelund
