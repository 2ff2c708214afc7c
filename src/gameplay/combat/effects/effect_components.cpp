/*
 * Binds the tuning values of freezes and damage over time, with their limits; run-time fields stay
 * out, as applying fills them.
 */
#include "gameplay/combat/effects/effect_components.h"

#include "engine/content/fields.h"

namespace dravelund {

void FreezeEffectComponent::Describe(Fields& fields) {
    fields("duration", Duration).AtLeast(0);
    fields("power", Power).Between(0, 1);
}

void DotEffect::Describe(Fields& fields) {
    fields("duration", Duration).AtLeast(0);
    fields("damageValue", DamageValue).AtLeast(0);
}

} // namespace dravelund
