/*
 * Checks three effects on the hero: a boost at low health, vertigo, and the darkening of the map.
 * The tests place components or events in the world, let frames run and then read back stats,
 * flags and the number of event entities. The frames between a cause and its check are counted
 * out, since some results must be there after one frame and others only after more.
 */
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/physics/collision_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "engine/ecs/filter.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/ability_fixture.h"
#include "gameplay/combat/effects/hero_effects.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/lifetime/lifetime_components.h"
#include "kit/post_processing/post_processing_module.h"

#include <gtest/gtest.h>

namespace dravelund {
namespace {

class HeroEffects : public AbilityTest {
protected:
    // Counts the entities that hold the event now, not all that were ever published. The zone
    // test's total of 2 therefore relies on the first event still being there.
    template <class Event>
    int Published() {
        return Filter<Event>(*Game).Count();
    }
};

// At a requirement of 0.3: nothing at 31 %, the boost and a burst of two frames at 30 %, gone again at 31 %.
TEST_F(HeroEffects, MeltingBoostsForceAndFiresInBurstsWhileHealthIsLow) {
    Equip("abilities/ice_lance/level1");
    Hero.Set(MeltingEffectComponent{.TriggerHealthRequirement = 0.3f,
                                    .ForceModifier = {1, StackingMethod::Multiplicative},
                                    .TriggerTime = {.Rate = 5},
                                    .TriggerCount = 2,
                                    .ParticleTemplate =
                                        LoadTemplate<ParticleSystem>("presentation/effects/blood_splatter")});
    const auto& melting = Hero.Get<MeltingEffectComponent>();
    HealthOf(Hero) = 31;
    RunFrames();
    EXPECT_FALSE(melting.IsActive);
    EXPECT_EQ(HeroStat<ForceComponent>(), 100);

    // The threshold itself counts as low, so 30 is enough. The modifier of 1 adds the whole base:
    // 100 * (1 + 1) = 200.
    HealthOf(Hero) = 30;
    RunFrames();
    EXPECT_TRUE(melting.IsActive);
    EXPECT_EQ(HeroStat<ForceComponent>(), 200);
    EXPECT_EQ(melting.TriggersLeft, 1);
    // Copied out, since the last check needs this very entity whatever the component holds by
    // then.
    const Entity particle = melting.ParticleEntity;
    EXPECT_TRUE(particle.IsAlive());
    RunFrames();
    EXPECT_EQ(melting.TriggersLeft, 0);
    RunFrames(3);
    EXPECT_EQ(melting.TriggersLeft, 0) << "the next burst waits for its rate";

    HealthOf(Hero) = 31;
    RunFrames();
    EXPECT_FALSE(melting.IsActive);
    EXPECT_EQ(HeroStat<ForceComponent>(), 100);
    RunFrames();
    EXPECT_TRUE(particle.IsDead());
}

TEST_F(HeroEffects, AVertigoZoneSpinsTheHeroWhileInsideAndStopsWhenLeftOrGone) {
    const Entity zone = NewEntityAt({5, 0});
    EntityFactory::CreateChildColliderEntity(zone, 1, RLayer::ProjectileLayer);
    // Called for its side effect: Get adds the component where the entity has none.
    zone.Get<ApplyVertigoWhenHeroInside>();
    const auto moveHeroTo = [&](Vec2 position) {
        Hero.Get<PositionComponent>().SetPosition(position);
        RunFrames(5);
    };
    moveHeroTo({5, 0});
    EXPECT_TRUE(zone.Get<ApplyVertigoWhenHeroInside>().Inside);
    EXPECT_EQ(Published<StartVertigoEffectEvent>(), 1);
    moveHeroTo({0, 0});
    EXPECT_EQ(Published<StopVertigoEffectEvent>(), 1);
    moveHeroTo({5, 0});
    // The zone goes while the hero is still inside, so no exit is walked; the stop must come all
    // the same, or the second start would have no end.
    zone.Get<DestroyEntityEvent>();
    RunFrames();
    EXPECT_EQ(Published<StartVertigoEffectEvent>(), 2);
    EXPECT_EQ(Published<StopVertigoEffectEvent>(), 2);
}

// However many such shots strike the hero in a frame, its head spins once; a shot that strikes another, not at all.
TEST_F(HeroEffects, ShotsThatStrikeTheHeroWithVertigoSpinItOnceAFrame) {
    const Entity enemy = NewEnemyAt({3, 0});
    // The hit is written straight into the event, so no flight or collision is needed to bring it
    // about.
    const auto shot = [this](Entity struck) {
        const Entity projectile = NewEntityAt({});
        projectile.Get<ApplyVertigoOnHitTag>();
        projectile.Get<ProjectileHitEvent>().HitEntities.push_back(struck);
        return projectile;
    };
    shot(enemy);
    RunFrames();
    EXPECT_EQ(Published<StartVertigoEffectEvent>(), 0);
    shot(Hero);
    shot(Hero);
    RunFrames();
    ASSERT_EQ(Published<StartVertigoEffectEvent>(), 1);
    EXPECT_FALSE(Filter<StartVertigoEffectEvent>(*Game).Entities()[0].Get<StartVertigoEffectEvent>().IsContinuous);
}

TEST_F(HeroEffects, TwoRequestsToHideTheMapInAFrameMakeOneDark) {
    // The dark is recognised by its lifetime, and other entities may have one too, so only the
    // difference counts.
    const int before = Filter<LifetimeComponent>(*Game).Count();
    Globals<HideMapEvent>::Publish(*Game);
    Globals<HideMapEvent>::Publish(*Game);
    RunFrames();
    EXPECT_EQ(Filter<LifetimeComponent>(*Game).Count(), before + 1);
    RunFrames();
    EXPECT_EQ(Filter<HideMapEvent>(*Game).Count(), 0);
}

} // namespace
} // namespace dravelund
