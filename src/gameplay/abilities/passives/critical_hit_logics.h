/*
 * Two passive abilities that change how often their owner lands critical hits and how hard these
 * strike. Each supplies its value and a place for its modifier to StatAbilityLogic, which builds
 * the modifier at first use, applies it on equip and reverts it on unequip.
 */
#pragma once

#include "gameplay/abilities/passives/stat_ability_logic.h"

namespace dravelund {

// Additive, so the value is used undivided: 10 adds 10 points to the chance.
class IncreasedCriticalHitChanceAbilityLogic : public StatAbilityLogic<CriticalHitChanceComponent> {
public:
    IncreasedCriticalHitChanceAbilityLogic() : StatAbilityLogic(StackingMethod::Additive) {}
    void Describe(Fields& fields) override {
        StatAbilityLogic::Describe(fields);
        fields("criticalHitChanceModifierValue", _criticalHitChanceModifierValue);
    }

private:
    float ModifierValue() const override { return static_cast<float>(_criticalHitChanceModifierValue); }
    std::optional<Modifier>& ModifierField() override { return _criticalHitChanceModifier; }

    int _criticalHitChanceModifierValue = 10;
    std::optional<Modifier> _criticalHitChanceModifier;
};

class IncreasedCriticalHitDamageMultiplierAbilityLogic : public StatAbilityLogic<CriticalHitDamageMultiplierComponent> {
public:
    IncreasedCriticalHitDamageMultiplierAbilityLogic() : StatAbilityLogic(StackingMethod::Multiplicative) {}
    void Describe(Fields& fields) override {
        StatAbilityLogic::Describe(fields);
        fields("criticalHitDamageMultiplierModifierValue", _criticalHitDamageMultiplierModifierValue);
    }

private:
    // The base divides by 100 after the conversion to float, so 10 becomes 0.1 of the stat's
    // default and not an integer zero.
    float ModifierValue() const override { return static_cast<float>(_criticalHitDamageMultiplierModifierValue); }
    std::optional<Modifier>& ModifierField() override { return _criticalHitDamageMultiplierModifier; }

    int _criticalHitDamageMultiplierModifierValue = 10;
    std::optional<Modifier> _criticalHitDamageMultiplierModifier;
};

} // namespace dravelund
