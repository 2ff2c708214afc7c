#include "core/ecs/transforms/transform_components.h"
#include "core/utils/math_extensions.h"
#include "engine/content/content.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/world/world_components.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dravelund {
namespace {

class OrphanAbilities : public AbilityTest {
protected:
    OrphanAbilities() {
        WriteContent("test", R"(
band: {type: FreezingVengeanceWeaponLogic, projectile: projectiles/frost/vengeance, projectileCount: 3,
       delayBetweenShots: 0.05, minMaxRange: [2, 6]}
shatter: {type: FreezingVengeanceWeaponLogic, projectile: projectiles/frost/vengeance, minMaxRange: [0, 6],
          applyFreezeOnHit: true, freezeEffect: {duration: 2, power: 0.5},
          spawnShatterProjectiles: true, shatterProjectilesCount: 3, shatterProjectile: abilities/freezing_vengeance/shard}
)");
    }

    static BaseAbilityLogic& Logic(const std::string& address) { return *Content::Load<BaseAbilityLogic>(address); }
    std::vector<Entity> Shots() { return Filter<ProjectileComponent>(*Game).Entities(); }
    static EntityProximityItem Target(Entity enemy, Vec2 at) {
        return {.Entity = enemy, .EntityPosition = at, .SqrDistanceToTarget = at.x * at.x + at.y * at.y};
    }
};

// Enemies at exactly the least and the greatest distance are never chosen, so every spire rises by the one between.
TEST_F(OrphanAbilities, FreezingVengeanceRisesOnlyBesideEnemiesStrictlyInsideItsBand) {
    const Entity inner = NewEnemyAt({2, 0}), outer = NewEnemyAt({0, 6}), middle = NewEnemyAt({-4, 0});
    Logic("test/band").Execute(Hero, {Target(inner, {2, 0}), Target(outer, {0, 6}), Target(middle, {-4, 0})});
    RunSeconds(0.2);
    const std::vector<Entity> spires = Shots();
    ASSERT_EQ(spires.size(), 3u);
    for (Entity spire : spires)
        EXPECT_LE(Length(spire.Get<PositionComponent>().Position() - Vec2(-4, 0)), 0.3f * 1.5f);

    Logic("test/band").Execute(Hero, {Target(inner, {2, 0}), Target(outer, {0, 6})});
    RunSeconds(0.2);
    EXPECT_EQ(Shots().size(), 3u);
}

// Each burst throws its shards once, evenly round, frozen like the spire; the pooled spire throws none twice.
TEST_F(OrphanAbilities, AFreezingVengeanceBurstShattersIntoShardsAThirdOfATurnApart) {
    const Entity enemy = NewEnemyAt({-3, 0});
    for (int shot = 0; shot < 2; ++shot) {
        Logic("test/shatter").Execute(Hero, {Target(enemy, {-3, 0})});
        RunSeconds(0.1);
        std::vector<Entity> shots = Shots();
        ASSERT_EQ(shots.size(), 1u);
        const Entity spire = shots[0];
        const Vec2 centre = spire.Get<PositionComponent>().Position();
        EXPECT_TRUE(spire.Has<ProjectileFreezeOnHitComponent>());
        std::vector<Entity> shards;
        for (int frame = 0; frame < 200 && shards.empty(); ++frame) {
            RunFrames();
            for (Entity other : Shots())
                if (other != spire) shards.push_back(other);
        }
        ASSERT_EQ(shards.size(), 3u);
        RunSeconds(0.1);
        std::vector<Vec2> directions;
        for (Entity shard : shards) {
            EXPECT_TRUE(shard.Has<ProjectileFreezeOnHitComponent>());
            const Vec2 away = shard.Get<PositionComponent>().Position() - centre;
            directions.push_back(away / Length(away));
        }
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(glm::dot(directions[i], directions[(i + 1) % 3]), -0.5f, 0.05f);
        for (int frame = 0; frame < 300 && !Shots().empty(); ++frame)
            RunFrames();
        ASSERT_TRUE(Shots().empty());
    }
}

} // namespace
} // namespace dravelund
