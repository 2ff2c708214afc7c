/*
 * Checks how stat modifiers change an actor's components and how they are taken off again. The
 * tests put a component on an entity, apply or revert a modifier, then read the value and look for
 * OnStatsChangeEvent. No frames are run in between, so what is read is the direct effect of the
 * modifier calls.
 */
#include "engine/content/content.h"
#include "engine/ecs/world.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/stats/stat_modifier_data.h"
#include "support/app_test.h"

namespace dravelund {
namespace {

class Stats : public AppTest {
protected:
    EcsWorld World;
    Entity Actor = World.NewEntity();
};

TEST_F(Stats, ModifiersStackOnTheDefaultAndComeOffExactlyFromBeyondTheBounds) {
    WriteContent("haste", "{type: CooldownModifierData, value: -0.4, stackingMethod: Multiplicative}");
    const auto haste = Content::Load<BaseStatModifierData>("haste");
    EXPECT_TRUE(haste->IsPositiveBuff());
    haste->ApplyTo(Actor);
    // Without the component there is nothing to modify: the call neither adds one nor announces a
    // change.
    EXPECT_FALSE(Actor.Has<CooldownComponent>() || Actor.Has<OnStatsChangeEvent>());

    auto& cooldown = Actor.Set(CooldownComponent(100));
    haste->ApplyTo(Actor);
    haste->ApplyTo(Actor);
    // Two applications store 100 * 0.6 * 0.6 = 36, which reads as 37 once clamped. The revert has
    // to divide the stored 36, giving 60; starting from 37 it would give about 61.7.
    EXPECT_EQ(cooldown.GetClampedValue(), 37);
    haste->RevertFrom(Actor);
    EXPECT_EQ(cooldown.GetClampedValue(), 60);
    EXPECT_TRUE(Actor.Has<OnStatsChangeEvent>());

    cooldown.SetRawValue(NAN);
    EXPECT_EQ(cooldown.GetClampedValue(), 1000);
    Actor.Destroy();
    EXPECT_NO_THROW(haste->RevertFrom(Actor));
}

// Either way round, health is set from the maximum, and the change is told, on an actor that had no maximum too.
TEST_F(Stats, AMaximumHealthModifierMarksTheChangeOnAnActorWithoutAMaximum) {
    const MaxHealthModifier modifier(50, StackingMethod::Additive);
    for (const bool apply : {true, false}) {
        // A new actor for each pass, so an event left by applying cannot satisfy the check on
        // reverting.
        const Entity actor = World.NewEntity();
        actor.Set(HealthComponent{10});
        apply ? modifier.Apply(actor) : modifier.Revert(actor);
        EXPECT_EQ(actor.Get<HealthComponent>().CurrentHealth, 1) << apply;
        EXPECT_TRUE(actor.Has<OnStatsChangeEvent>()) << apply;
    }
}

TEST_F(Stats, MoreMaximumHealthHealsInFullAndLessOnlyCaps) {
    Actor.Set(MaxHealthComponent(100));
    float& health = Actor.Set(HealthComponent{10}).CurrentHealth;
    const MaxHealthModifier modifier(50, StackingMethod::Additive);

    modifier.Apply(Actor);
    EXPECT_EQ(health, 150);
    modifier.Revert(Actor);
    EXPECT_EQ(health, 100);
    health = 20;
    // This second revert takes the maximum from 100 to 50, still above 20, so there is nothing to
    // cap.
    modifier.Revert(Actor);
    EXPECT_EQ(health, 20);
}

} // namespace
} // namespace dravelund
