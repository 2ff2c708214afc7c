#pragma once

#include "gameplay/abilities/passives/stat_ability_logic.h"

namespace dravelund {

class IncreasedDamageAbilityLogic : public StatAbilityLogic<ForceComponent> {
public:
    IncreasedDamageAbilityLogic() : StatAbilityLogic("increaseDamageValuePercent", 15, StackingMethod::Additive) {}
    bool IsInitialised() const { return IsInitialized(); }
};

class IncreasedKillChanceAbilityLogic : public StatAbilityLogic<KillChanceComponent> {
public:
    IncreasedKillChanceAbilityLogic()
        : StatAbilityLogic("increaseKillChanceValuePercent", 15, StackingMethod::Additive) {}
    bool IsInitialised() const { return IsInitialized(); }
};

} // namespace dravelund
