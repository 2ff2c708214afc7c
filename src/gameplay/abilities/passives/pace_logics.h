/*
 * Two multiplicative passives, on cooldown and on speed. Content gives a percentage,
 * StatAbilityLogic divides it by 100 for the modifier that it stores at first use, and the sign of
 * the value decides whether the stat grows or shrinks.
 */
#pragma once

#include "gameplay/abilities/passives/stat_ability_logic.h"

namespace dravelund {

class IncreasedCooldownAbilityLogic : public StatAbilityLogic<CooldownComponent> {
public:
    IncreasedCooldownAbilityLogic() : StatAbilityLogic(StackingMethod::Multiplicative) {}
    void Describe(Fields& fields) override {
        StatAbilityLogic::Describe(fields);
        fields("cooldownModifierValue", _cooldownModifierValue);
    }

private:
    float ModifierValue() const override { return _cooldownModifierValue; }
    std::optional<Modifier>& ModifierField() override { return _cooldownModifier; }

    // Negative, so the cooldown gets shorter: -10 becomes -0.1, and a default of 2 loses 0.2.
    float _cooldownModifierValue = -10;
    std::optional<Modifier> _cooldownModifier;
};

class IncreasedSpeedAbilityLogic : public StatAbilityLogic<SpeedComponent> {
public:
    IncreasedSpeedAbilityLogic() : StatAbilityLogic(StackingMethod::Multiplicative) {}
    void Describe(Fields& fields) override {
        StatAbilityLogic::Describe(fields);
        fields("speedModifierValue", _speedModifierValue);
    }

private:
    float ModifierValue() const override { return _speedModifierValue; }
    std::optional<Modifier>& ModifierField() override { return _speedModifier; }

    // 10 becomes 0.1, so a default of 5 gains 0.5.
    float _speedModifierValue = 10;
    std::optional<Modifier> _speedModifier;
};

} // namespace dravelund
