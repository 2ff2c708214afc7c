#pragma once

#include "gameplay/abilities/passives/stat_ability_logic.h"

namespace dravelund {

// Also heals, so that the new room is not all empty.
class IncreasedMaxHealthAbilityLogic : public StatAbilityLogic<MaxHealthComponent> {
public:
    IncreasedMaxHealthAbilityLogic() : StatAbilityLogic("maxHealthModifierValue", 10, StackingMethod::Multiplicative) {}

    void Describe(Fields& fields) override;
    void OnAbilityEquip(Entity owner, Entity abilityEntity) override;

private:
    float _healthModifierValue = 10; // Percent of the default maximum.
};

class VampirismPassiveAbilityLogic : public StatAbilityLogic<VampirismComponent> {
public:
    VampirismPassiveAbilityLogic() : StatAbilityLogic("value", 1, StackingMethod::Additive) {}

    // A new modifier each time: taking one of the same value away undoes the apply.
    void OnAbilityEquip(Entity owner, Entity abilityEntity) override {
        BaseAbilityLogic::OnAbilityEquip(owner, abilityEntity);
        GetModifier().Apply(owner);
    }
    void OnAbilityUnequip(Entity owner) override {
        BaseAbilityLogic::OnAbilityUnequip(owner);
        GetModifier().Revert(owner);
    }
};

} // namespace dravelund
