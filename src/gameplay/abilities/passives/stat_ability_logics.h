#pragma once

#include "engine/content/fields.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/stats/stat_modifier.h"

namespace dravelund {

// An ability that never fires, but changes one of its owner's stats for as long as it is equipped. Its value is in
// points when it is additive, and otherwise in percent of the stat's default. A level gives the whole change, not the
// step from the level before.
template <IStatComponent Stat>
class StatAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override {
        BaseAbilityLogic::Describe(fields);
        fields(_key, _value);
    }

    void Execute(Entity, Targets) override {}

    void OnAbilityEquip(Entity owner, Entity abilityEntity) override {
        BaseAbilityLogic::OnAbilityEquip(owner, abilityEntity);
        GetModifier().Apply(owner);
    }

    void OnAbilityUnequip(Entity owner) override {
        BaseAbilityLogic::OnAbilityUnequip(owner);
        GetModifier().Revert(owner);
    }

protected:
    // The key, a literal, is what content calls the value.
    StatAbilityLogic(std::string_view key, float defaultValue, StackingMethod stackingMethod)
        : _key(key), _value(defaultValue), _stackingMethod(stackingMethod) {}

private:
    GenericStatModifier<Stat> GetModifier() const {
        return {_stackingMethod == StackingMethod::Additive ? _value : _value / 100, _stackingMethod};
    }

    std::string_view _key;
    float _value;
    StackingMethod _stackingMethod;
};

class IncreasedCooldownAbilityLogic : public StatAbilityLogic<CooldownComponent> {
public:
    IncreasedCooldownAbilityLogic() : StatAbilityLogic("cooldownModifierValue", -10, StackingMethod::Multiplicative) {}
};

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

class IncreasedDamageAbilityLogic : public StatAbilityLogic<ForceComponent> {
public:
    IncreasedDamageAbilityLogic() : StatAbilityLogic("increaseDamageValuePercent", 15, StackingMethod::Additive) {}
};

class IncreasedKillChanceAbilityLogic : public StatAbilityLogic<KillChanceComponent> {
public:
    IncreasedKillChanceAbilityLogic()
        : StatAbilityLogic("increaseKillChanceValuePercent", 15, StackingMethod::Additive) {}
};

class IncreasedSpeedAbilityLogic : public StatAbilityLogic<SpeedComponent> {
public:
    IncreasedSpeedAbilityLogic() : StatAbilityLogic("speedModifierValue", 10, StackingMethod::Multiplicative) {}
};

class VampirismPassiveAbilityLogic : public StatAbilityLogic<VampirismComponent> {
public:
    VampirismPassiveAbilityLogic() : StatAbilityLogic("value", 1, StackingMethod::Additive) {}
};

// Also heals, so that the new room is not all empty.
class IncreasedMaxHealthAbilityLogic : public StatAbilityLogic<MaxHealthComponent> {
public:
    IncreasedMaxHealthAbilityLogic() : StatAbilityLogic("maxHealthModifierValue", 10, StackingMethod::Multiplicative) {}

    void Describe(Fields& fields) override;
    void OnAbilityEquip(Entity owner, Entity abilityEntity) override;

private:
    float _healthModifierValue = 10; // Percent of the default maximum.
};

} // namespace dravelund
