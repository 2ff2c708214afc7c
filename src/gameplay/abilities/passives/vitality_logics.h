#pragma once

#include "gameplay/abilities/passives/stat_ability_logic.h"

namespace dravelund {

// Also heals, so that the new room is not all empty.
class IncreasedMaxHealthAbilityLogic : public StatAbilityLogic<MaxHealthComponent> {
public:
    IncreasedMaxHealthAbilityLogic() : StatAbilityLogic(StackingMethod::Multiplicative) {}

    void Describe(Fields& fields) override;
    void OnAbilityEquip(Entity owner, Entity abilityEntity) override;

private:
    float ModifierValue() const override { return _maxHealthModifierValue; }
    std::optional<Modifier>& ModifierField() override { return _maxHealthModifier; }

    float _healthModifierValue = 10; // Percent of the default maximum.
    float _maxHealthModifierValue = 10;
    std::optional<Modifier> _maxHealthModifier;
};

class VampirismPassiveAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override {
        BaseAbilityLogic::Describe(fields);
        fields("value", _value);
    }
    void Execute(Entity, Targets) override {}

    GenericStatModifier<VampirismComponent> GetModifier() const { return {_value, StackingMethod::Additive}; }

    // A new modifier each time: taking one of the same value away undoes the apply.
    void OnAbilityEquip(Entity owner, Entity abilityEntity) override {
        BaseAbilityLogic::OnAbilityEquip(owner, abilityEntity);
        GetModifier().Apply(owner);
    }
    void OnAbilityUnequip(Entity owner) override {
        BaseAbilityLogic::OnAbilityUnequip(owner);
        GetModifier().Revert(owner);
    }

private:
    float _value = 1; // Points of vampirism.
};

} // namespace dravelund
