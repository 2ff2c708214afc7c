/*
 * Binds the tunable evasion settings to the component that Component() hands out; IsActive and
 * DefaultRadius are left unbound.
 */
#include "gameplay/abilities/evasion/evasion_effect.h"

#include "engine/content/fields.h"

namespace dravelund {

void EvasionEffectComponentData::Describe(Fields& fields) {
    fields("healthTriggerValue", _component.HealthTriggerValue).Between(0, 1);
    fields("radiusDecrease", _component.RadiusDecrease).Between(0, 1);
    fields("speedModifier", _component.SpeedModifier);
}

} // namespace dravelund
