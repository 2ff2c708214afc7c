/*
 * Two additive passives, one on force and one on the chance to kill. StatAbilityLogic drives both:
 * at first use it reads ModifierValue and stores the modifier through ModifierField, and later
 * equips and unequips go through that stored one.
 */
#pragma once

#include "gameplay/abilities/passives/stat_ability_logic.h"

namespace dravelund {

class IncreasedDamageAbilityLogic : public StatAbilityLogic<ForceComponent> {
public:
    IncreasedDamageAbilityLogic() : StatAbilityLogic(StackingMethod::Additive) {}
    void Describe(Fields& fields) override {
        StatAbilityLogic::Describe(fields);
        fields("increaseDamageValuePercent", _increaseDamageValuePercent);
    }
    bool IsInitialised() const { return IsInitialized(); }

private:
    // The key speaks of percent, but an additive value is not divided by 100: 15 adds 15 points,
    // not 15% of the default.
    float ModifierValue() const override { return _increaseDamageValuePercent; }
    std::optional<Modifier>& ModifierField() override { return _damageModifier; }

    float _increaseDamageValuePercent = 15;
    std::optional<Modifier> _damageModifier;
};

class IncreasedKillChanceAbilityLogic : public StatAbilityLogic<KillChanceComponent> {
public:
    IncreasedKillChanceAbilityLogic() : StatAbilityLogic(StackingMethod::Additive) {}
    void Describe(Fields& fields) override {
        StatAbilityLogic::Describe(fields);
        fields("increaseKillChanceValuePercent", _increaseKillChanceValuePercent);
    }
    bool IsInitialised() const { return IsInitialized(); }

private:
    float ModifierValue() const override { return _increaseKillChanceValuePercent; }
    std::optional<Modifier>& ModifierField() override { return _killChanceModifier; }

    float _increaseKillChanceValuePercent = 15;
    // Empty until the base's Init fills it; after that, a change of the value has no effect unless
    // Init runs again.
    std::optional<Modifier> _killChanceModifier;
};

} // namespace dravelund
