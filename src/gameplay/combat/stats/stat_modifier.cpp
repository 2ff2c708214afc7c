/*
 * Works out the size of a stat change and adds what a change of maximum health does to current
 * health. GenericStatModifier::Shift calls CalculateValueChange with the stat's default;
 * MaxHealthModifier lets that run first, then adjusts health to the new maximum.
 */
#include "gameplay/combat/stats/stat_modifier.h"

#include "engine/content/fields.h"
#include "gameplay/combat/health/health_components.h"

namespace dravelund {

void BaseStatModifier::Describe(Fields& fields) {
    fields("stackingMethod", _stackingMethod);
    fields("value", Value);
}

// Works from the default and not the current value, so Revert takes off what Apply added even if
// other modifiers came in between. With a default of 50 and a value of 0.2, the change is 0.2 when
// additive and 10 when multiplicative.
float BaseStatModifier::CalculateValueChange(float defaultValue, float modifierValue) const {
    switch (_stackingMethod) {
    case StackingMethod::Additive: return modifierValue;
    case StackingMethod::Multiplicative: return defaultValue * modifierValue;
    }
    return 0;
}

float MaxHealthModifier::Apply(Entity entity) const {
    // Shift tests for death too, but without this test the lines below would still refill a dead
    // actor's health.
    if (entity.IsDead()) return 0;
    const float change = GenericStatModifier::Apply(entity);
    entity.Get<HealthComponent>().CurrentHealth = entity.Get<MaxHealthComponent>().GetClampedValue();
    // Health moved, even on an actor that had no maximum to change.
    entity.Get<OnStatsChangeEvent>();
    return change;
}

float MaxHealthModifier::Revert(Entity entity) const {
    if (entity.IsDead()) return 0;
    const float change = GenericStatModifier::Revert(entity);
    float& health = entity.Get<HealthComponent>().CurrentHealth;
    // Health is only ever lowered here: when the maximum falls from 120 to 100, 110 becomes 100
    // and 60 stays 60.
    health = std::min(health, entity.Get<MaxHealthComponent>().GetClampedValue());
    entity.Get<OnStatsChangeEvent>();
    return change;
}

} // namespace dravelund
