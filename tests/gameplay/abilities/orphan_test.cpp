/*
 * Executes frost, blizzard, hurricane and shield abilities on a hero and checks what they leave in
 * the world. The fixture writes a small set of content, Logic loads an ability from it by address,
 * and each test executes or shoots it and lets frames pass. Results are read back largely by
 * counting living projectiles, so several tests empty the field before the next shot, or a
 * leftover would be counted again. The shield tests instead read the charges and callbacks on the
 * entity that the hero's shield component names.
 */
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/collider_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/content/content.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/abilities/weapons/blizzard_weapon_logic.h"
#include "gameplay/abilities/weapons/hurricane_weapon_logic.h"
#include "gameplay/actors/projectiles/orphan_projectiles.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/effects/shield_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/world/world_components.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace dravelund {
namespace {

// Gives the tests their content and the helpers that find, count and wait out projectiles. All
// numbers expected below come from the content written in the constructor, so a change there has
// to be followed into the checks.
class OrphanAbilities : public AbilityTest {
protected:
    OrphanAbilities() {
        // The entries are loaded as "test/" and their key. An entry with "like" takes over another
        // one and changes only what it lists: swaying is straight with an amplitude of 1 instead
        // of 0.
        WriteContent("test", R"(
band: {type: FreezingVengeanceWeaponLogic, projectile: projectiles/frost/vengeance, projectileCount: 3,
       delayBetweenShots: 0.05, minMaxRange: [2, 6]}
shatter: {type: FreezingVengeanceWeaponLogic, projectile: projectiles/frost/vengeance, minMaxRange: [0, 6],
          applyFreezeOnHit: true, freezeEffect: {duration: 2, power: 0.5},
          spawnShatterProjectiles: true, shatterProjectilesCount: 3, shatterProjectile: abilities/freezing_vengeance/shard}
blizzard: {type: BlizzardWeaponLogic, projectile: projectiles/frost/blizzard_shard, zoneRadius: 2, timeBetweenShots: 0.5,
           duration: 4}
straight: {type: HurricaneWeaponLogic, hurricaneProjectileData: abilities/hurricane/hurricane, moveSpeed: 2, period: 2,
           amplitude: 0, damageTickRate: 0.5}
swaying: {like: straight, amplitude: 1}
embrace: {type: ColdEmbraceAbilityLogic, maxChargesCount: 2, waveSpawnLogic: OnChargeLost,
          ability: {type: ColdEmbraceWaveWeaponLogic, projectile: projectiles/zones/cold_wave, range: 3}}
bare_embrace: {type: ColdEmbraceAbilityLogic}
)");
    }

    static BaseAbilityLogic& Logic(const std::string& address) { return *Content::Load<BaseAbilityLogic>(address); }
    // Builds a new list at each call, so a list kept from before does not show shots made or ended
    // since.
    std::vector<Entity> Shots() { return Filter<ProjectileComponent>(*Game).Entities(); }
    // The shots that are made while the clock runs so long.
    std::set<Entity> ShotsMadeWithin(double seconds) {
        // Looks after every frame, so a shot that ends before the time is up is still counted, and
        // the set keeps one seen in many frames from counting twice. Shots already alive at the
        // call are counted too.
        std::set<Entity> made;
        for (double time = 0; time < seconds; time += 1.0 / 60) {
            RunFrames();
            for (Entity shot : Shots())
                made.insert(shot);
        }
        return made;
    }
    void RunUntilNoShots() {
        // The limit of 600 frames, ten seconds at 60 a second, keeps a shot that does not end from
        // hanging the run.
        for (int frame = 0; frame < 600 && !Shots().empty(); ++frame)
            RunFrames();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(Shots().empty());
    }
    // Goes through the hero's shield component, so it is meant for moments when the hero has a
    // shield.
    Entity Shield() const { return Hero.Get<HasShieldComponent>().ShieldEntity; }
    static EntityProximityItem Target(Entity enemy, Vec2 at) {
        // The squared distance is taken from the origin, not from the hero, so the two agree only
        // while the hero stands there. A target at {-4, 0} gets 16.
        return {.Entity = enemy, .EntityPosition = at, .SqrDistanceToTarget = at.x * at.x + at.y * at.y};
    }
};

// Enemies at exactly the least and the greatest distance are never chosen, so every spire rises by the one between.
TEST_F(OrphanAbilities, FreezingVengeanceRisesOnlyBesideEnemiesStrictlyInsideItsBand) {
    // Against the band of 2 to 6 these lie at 2, 6 and 4, so only the last is strictly inside.
    const Entity inner = NewEnemyAt({2, 0}), outer = NewEnemyAt({0, 6}), middle = NewEnemyAt({-4, 0});
    Logic("test/band").Execute(Hero, {Target(inner, {2, 0}), Target(outer, {0, 6}), Target(middle, {-4, 0})});
    // Three shots 0.05 apart span 0.1 seconds, so the whole volley is out by now.
    RunSeconds(0.2);
    const std::vector<Entity> spires = Shots();
    ASSERT_EQ(spires.size(), 3u);
    // The tolerance is 0.45, while the nearest other enemy is 6 away from the middle one, so a
    // spire beside the wrong enemy cannot pass.
    for (Entity spire : spires)
        EXPECT_LE(Length(spire.Get<PositionComponent>().Position() - Vec2(-4, 0)), 0.3f * 1.5f);

    // With only the two enemies on the edges nothing may rise. The count stays 3 because the first
    // spires are still there; a new one would raise it.
    Logic("test/band").Execute(Hero, {Target(inner, {2, 0}), Target(outer, {0, 6})});
    RunSeconds(0.2);
    EXPECT_EQ(Shots().size(), 3u);
}

// Each burst throws its shards once, evenly round, frozen like the spire; the pooled spire throws none twice.
TEST_F(OrphanAbilities, AFreezingVengeanceBurstShattersIntoShardsAThirdOfATurnApart) {
    const Entity enemy = NewEnemyAt({-3, 0});
    // The second round is the one that would show a handler left over from the first: six shards
    // instead of three.
    for (int shot = 0; shot < 2; ++shot) {
        Logic("test/shatter").Execute(Hero, {Target(enemy, {-3, 0})});
        RunSeconds(0.1);
        std::vector<Entity> shots = Shots();
        ASSERT_EQ(shots.size(), 1u);
        const Entity spire = shots[0];
        // Kept now, since the spire may be gone by the time the shards are measured.
        const Vec2 centre = spire.Get<PositionComponent>().Position();
        EXPECT_TRUE(spire.Has<ProjectileFreezeOnHitComponent>());
        std::vector<Entity> shards;
        // Stops at the first frame that shows a shard, so all three have to appear in the same
        // frame to pass the count.
        for (int frame = 0; frame < 200 && shards.empty(); ++frame) {
            RunFrames();
            for (Entity other : Shots())
                if (other != spire) shards.push_back(other);
        }
        ASSERT_EQ(shards.size(), 3u);
        // Lets the shards leave the centre; at zero distance the division below would give no
        // direction.
        RunSeconds(0.1);
        std::vector<Vec2> directions;
        for (Entity shard : shards) {
            EXPECT_TRUE(shard.Has<ProjectileFreezeOnHitComponent>());
            const Vec2 away = shard.Get<PositionComponent>().Position() - centre;
            directions.push_back(away / Length(away));
        }
        // Unit vectors a third of a turn apart have a dot product of cos 120° = -0.5. The
        // remainder pairs the last shard with the first.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(glm::dot(directions[i], directions[(i + 1) % 3]), -0.5f, 0.05f);
        for (int frame = 0; frame < 300 && !Shots().empty(); ++frame)
            RunFrames();
        ASSERT_TRUE(Shots().empty());
    }
}

// A spire that leaves before it bursts takes the weapon's handler with it, so the next shot shatters once.
TEST_F(OrphanAbilities, AFreezingVengeanceGoneBeforeItsBurstLeavesNoHandlerToTheNextShot) {
    const Entity enemy = NewEnemyAt({-3, 0});
    Logic("test/shatter").Execute(Hero, {Target(enemy, {-3, 0})});
    RunSeconds(0.1);
    ASSERT_EQ(Shots().size(), 1u);
    // Asked for only to put the event on the spire, which is why the result is dropped.
    Shots()[0].Get<DestroyEntityEvent>();
    RunUntilNoShots();

    // Whichever pooled spire the next shots are given.
    for (int shot = 0; shot < 3; ++shot) {
        Logic("test/shatter").Execute(Hero, {Target(enemy, {-3, 0})});
        // One spire and its three shards make 4; a second handler on the same spire would make 7.
        EXPECT_EQ(ShotsMadeWithin(3).size(), 1u + 3u);
        RunUntilNoShots();
    }
}

// The first ice falls one interval after the zone is shown, and no more once its four seconds are over.
TEST_F(OrphanAbilities, ABlizzardZoneDropsIceEachIntervalWhileItLasts) {
    auto& blizzard = dynamic_cast<BlizzardWeaponLogic&>(Logic("test/blizzard"));
    blizzard.CreateBlizzardZoneAt(Hero, {5, 0});
    // Stops just before the first interval of 0.5 is over.
    EXPECT_TRUE(ShotsMadeWithin(0.45).empty());
    // This reaches 4.45 seconds, past the zone's end at 4. Ice at 0.5, 1 and so on up to 4 makes
    // eight at most, and the lower bound allows for two fewer.
    const std::set<Entity> ice = ShotsMadeWithin(4);
    EXPECT_GE(ice.size(), 6u);
    EXPECT_LE(ice.size(), 8u);
    // The set also holds shards that have ended by now, so only living ones are asked for their
    // position. The limit is the zone's radius of 2 with a little slack.
    for (Entity shard : ice)
        if (shard.IsAlive()) EXPECT_LE(Length(shard.Get<PositionComponent>().Position() - Vec2(5, 0)), 2.01f);
    RunUntilNoShots();
    EXPECT_TRUE(ShotsMadeWithin(1).empty());
}

// Only every fifth finished burst of an upgraded owner brings the storm over the whole view, eight times as thick.
TEST_F(OrphanAbilities, EveryFifthBlizzardBurstOfAnUpgradedOwnerAddsAMassiveZone) {
    Hero.Get<EnableBlizzardMassiveZoneComponent>();
    BaseAbilityLogic& blizzard = Logic("test/blizzard");
    // Each round takes five seconds, longer than the zone's four, so one zone is over before the
    // next is made. At 0.5 between shots, one second yields two shards at most.
    for (int burst = 1; burst <= 4; ++burst) {
        blizzard.Execute(Hero, {});
        EXPECT_LE(ShotsMadeWithin(1).size(), 2u) << "burst " << burst;
        RunSeconds(4);
    }
    EXPECT_EQ(Hero.Get<EnableBlizzardMassiveZoneComponent>().ExecutionCounter, 4);
    blizzard.Execute(Hero, {});
    // The ordinary zone accounts for two of these at most, so twelve need the massive one. The
    // counter goes on to 5 and does not start again from 0.
    EXPECT_GE(ShotsMadeWithin(1).size(), 12u);
    EXPECT_EQ(Hero.Get<EnableBlizzardMassiveZoneComponent>().ExecutionCounter, 5);
}

// It keeps to its direction at its speed, and sways across it from the start point.
TEST_F(OrphanAbilities, AHurricaneTravelsAlongItsDirectionAndSwaysAcrossIt) {
    const auto shoot = [](const std::string& address) {
        // The empty first argument is the owner; without one the call gives back a dead entity.
        return dynamic_cast<HurricaneWeaponLogic&>(Logic(address)).ShootAndGetProjectileEntity({}, {}, {0, 1});
    };
    EXPECT_TRUE(shoot("test/straight").IsDead());

    const auto fire = [](const std::string& address, Entity owner) {
        return dynamic_cast<HurricaneWeaponLogic&>(Logic(address)).ShootAndGetProjectileEntity(owner, {1, 1}, {0, 1});
    };
    // Both start at {1, 1} and move up at 2 a second, so after one second the straight one is near
    // {1, 3}. The swaying one is off by sin(2), about 0.91, which puts its x near 0.09.
    const Entity straight = fire("test/straight", Hero);
    const Entity swaying = fire("test/swaying", Hero);
    RunSeconds(1);
    const Vec2 across = swaying.Get<PositionComponent>().Position();
    const Vec2 along = straight.Get<PositionComponent>().Position();
    EXPECT_NEAR(along.x, 1, 0.01f);
    EXPECT_NEAR(along.y, 3, 0.25f);
    // Counter-clockwise of up is to the left.
    EXPECT_NEAR(across.x, 1 - std::sin(2.f), 0.25f);
    RunUntilNoShots();
}

// Three executions against a ceiling of 2 leave two charges. Two hits in the same frame then cost
// one charge and make one wave, and the next hit takes the last charge and the shield with it,
// still making its wave.
TEST_F(OrphanAbilities, ColdEmbraceAddsChargesUpToItsCeilingAndAWaveForEachLost) {
    BaseAbilityLogic& embrace = Logic("test/embrace");
    for (int execution = 0; execution < 3; ++execution) {
        embrace.Execute(Hero, {});
        RunFrames();
    }
    EXPECT_EQ(Shield().Get<ShieldChargesComponent>().ChargesLeft, 2);

    const Entity enemy = NewEnemyAt({4, 0});
    AddDamageEvent(Hero, {.DamageDealer = enemy, .Damage = 10});
    AddDamageEvent(Hero, {.DamageDealer = enemy, .Damage = 10});
    RunFrames(2);
    EXPECT_EQ(HealthOf(Hero), 100);
    EXPECT_EQ(Shield().Get<ShieldChargesComponent>().ChargesLeft, 1);
    EXPECT_EQ(Shots().size(), 1u);
    // The first wave has to be gone, or the count of 1 further down could not tell it from the
    // second.
    RunUntilNoShots();

    AddDamageEvent(Hero, {.DamageDealer = enemy, .Damage = 10});
    RunFrames(2);
    EXPECT_FALSE(Hero.Has<HasShieldComponent>());
    EXPECT_EQ(Shots().size(), 1u);
    RunUntilNoShots();
}

// The wave reaches out for as long as it lives, and ends a frame short of its range of 3.
TEST_F(OrphanAbilities, AColdEmbraceWaveGrowsTowardsItsRangeAndStopsShortOfIt) {
    Logic("test/embrace").Execute(Hero, {});
    RunFrames();
    AddDamageEvent(Hero, {.DamageDealer = NewEnemyAt({4, 0}), .Damage = 10});
    RunFrames(2);
    ASSERT_EQ(Shots().size(), 1u);
    const Entity wave = Shots()[0];
    float reach = 0;
    int frames = 0;
    // The radius is read before each frame runs, so the last value kept is that of the wave's last
    // living frame. It may stand still or grow but not shrink.
    for (; wave.IsAlive() && frames < 600; ++frames) {
        for (Entity part : wave.Get<ParentComponent>().Children)
            if (const auto* collider = part.TryGet<ColliderComponent>()) {
                EXPECT_GE(collider->Radius, reach);
                reach = collider->Radius;
            }
        RunFrames();
    }
    EXPECT_GT(frames, 2);
    // The limits lie just under 1.5, half the range of 3. A wave without a collider would leave
    // the reach at 0 and fail here.
    EXPECT_GT(reach, 1.3f);
    EXPECT_LT(reach, 1.5f);
}

// With no ceiling it still takes the shield's callbacks over, and so silences another ability's wave.
TEST_F(OrphanAbilities, ColdEmbraceWithNoCeilingAddsNoChargeButClearsTheCallbacks) {
    // This one sets the callbacks and gives the single charge that has to be left after the second
    // ability runs.
    Logic("test/embrace").Execute(Hero, {});
    RunFrames();
    Logic("test/bare_embrace").Execute(Hero, {});
    RunFrames();
    EXPECT_EQ(Shield().Get<ShieldChargesComponent>().ChargesLeft, 1);
    EXPECT_FALSE(Shield().Get<OnShieldChargeLostCallback>().Callback);
    EXPECT_FALSE(Shield().Get<OnShieldBrokenCallback>().Callback);
}

} // namespace
} // namespace dravelund
