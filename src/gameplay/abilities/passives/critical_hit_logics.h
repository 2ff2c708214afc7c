#pragma once

#include "gameplay/abilities/passives/stat_ability_logic.h"

namespace dravelund {

class IncreasedCriticalHitChanceAbilityLogic : public StatAbilityLogic<CriticalHitChanceComponent> {
public:
    IncreasedCriticalHitChanceAbilityLogic()
        : StatAbilityLogic("criticalHitChanceModifierValue", 10, StackingMethod::Additive) {}
};

class IncreasedCriticalHitDamageMultiplierAbilityLogic : public StatAbilityLogic<CriticalHitDamageMultiplierComponent> {
public:
    IncreasedCriticalHitDamageMultiplierAbilityLogic()
        : StatAbilityLogic("criticalHitDamageMultiplierModifierValue", 10, StackingMethod::Multiplicative) {}
};

} // namespace dravelund
