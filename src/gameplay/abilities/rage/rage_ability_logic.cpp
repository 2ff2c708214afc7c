#include "gameplay/abilities/rage/rage_ability_logic.h"

#include "engine/content/fields.h"
#include "gameplay/abilities/rage/rage_components.h"

namespace dravelund {

void RageAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("maxCharges", _maxCharges).AtLeast(1);
    fields("chargeLifetime", _chargeLifetime).Positive();
    fields("forceIncrease", _forceIncrease);
    fields("speedIncrease", _speedIncrease);
    fields("cooldownDecrease", _cooldownDecrease);
}

void RageAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    auto& rage = owner.Get<UnderRageAbilityComponent>();
    // TODO: show the charges.
    rage.MaxCharges = _maxCharges;
    rage.ChargeLifetime = _chargeLifetime;
    rage.ForceIncreasePerCharge = _forceIncrease;
    rage.SpeedIncreasePerCharge = _speedIncrease;
    rage.CooldownDecreasePerCharge = _cooldownDecrease;
    rage.IsDirty = true;
}

} // namespace dravelund
