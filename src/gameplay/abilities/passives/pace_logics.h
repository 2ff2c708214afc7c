#pragma once

#include "gameplay/abilities/passives/stat_ability_logic.h"

namespace dravelund {

class IncreasedCooldownAbilityLogic : public StatAbilityLogic<CooldownComponent> {
public:
    IncreasedCooldownAbilityLogic() : StatAbilityLogic("cooldownModifierValue", -10, StackingMethod::Multiplicative) {}
};

class IncreasedSpeedAbilityLogic : public StatAbilityLogic<SpeedComponent> {
public:
    IncreasedSpeedAbilityLogic() : StatAbilityLogic("speedModifierValue", 10, StackingMethod::Multiplicative) {}
};

} // namespace dravelund
