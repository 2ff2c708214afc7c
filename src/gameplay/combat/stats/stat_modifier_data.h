/*
 * Wraps stat modifiers as assets that can be applied to an entity and taken back. The base class
 * does everything through _modifier, which StatModifierData answers with the modifier it holds, so
 * a concrete class only has to choose a modifier type. The classes stay separate even when empty,
 * because content names them and StatLocalizationTable tells modifiers apart by class.
 */
#pragma once

#include "engine/content/asset.h"
#include "gameplay/combat/stats/stat_modifier.h"

namespace dravelund {

// One stat change as an asset: {type: ForceModifierData, value: 10, stackingMethod: Additive}.
class BaseStatModifierData : public Asset {
public:
    float Value() const { return _modifier().Value; }
    // Strictly above 0, so a modifier that changes nothing does not count as a buff.
    virtual bool IsPositiveBuff() const { return Value() > 0; }

private:
    virtual const BaseStatModifier& _modifier() const = 0;

public:
    StackingMethod GetStackingMethod() const { return _modifier().GetStackingMethod(); }
    // The change is not returned and the target is not recorded, so the caller has to pair each
    // ApplyTo with one RevertFrom on the same entity.
    void ApplyTo(Entity target) const { _modifier().Apply(target); }
    void RevertFrom(Entity target) const { _modifier().Revert(target); }
};

template <class StatModifier>
class StatModifierData : public BaseStatModifierData {
public:
    // Binds straight to the modifier's own fields, which is why value and stackingMethod stand
    // beside type in the asset.
    void Describe(Fields& fields) override { _statModifier.Describe(fields); }

private:
    const BaseStatModifier& _modifier() const override { return _statModifier; }

    StatModifier _statModifier;
};

class CooldownModifierData : public StatModifierData<GenericStatModifier<CooldownComponent>> {
public:
    // A shorter cooldown is the better one, so the sign is turned round: -10 is a buff and 10 is
    // not.
    bool IsPositiveBuff() const override { return Value() < 0; }
};

// Built on MaxHealthModifier and not on the generic one, so that current health follows the
// maximum.
class MaxHealthModifierData : public StatModifierData<MaxHealthModifier> {};
class SpeedModifierData : public StatModifierData<GenericStatModifier<SpeedComponent>> {};
class ForceModifierData : public StatModifierData<GenericStatModifier<ForceComponent>> {};
class FireDamageModifierData : public StatModifierData<GenericStatModifier<FireDamageComponent>> {};
class BloodDamageModifierData : public StatModifierData<GenericStatModifier<BloodDamageComponent>> {};
class MagicDamageModifierData : public StatModifierData<GenericStatModifier<MagicDamageComponent>> {};
class ColdDamageModifierData : public StatModifierData<GenericStatModifier<ColdDamageComponent>> {};
class CriticalHitChanceModifierData : public StatModifierData<GenericStatModifier<CriticalHitChanceComponent>> {};
class ExperienceGainModifierData : public StatModifierData<GenericStatModifier<ExperienceGainComponent>> {};
class PickUpRangeModifierData : public StatModifierData<GenericStatModifier<PickUpRangeComponent>> {};
class ProjectileCountModifierData : public StatModifierData<GenericStatModifier<ProjectileCountComponent>> {};
class RegenerationModifierData : public StatModifierData<GenericStatModifier<RegenerationComponent>> {};
class VampirismModifierData : public StatModifierData<GenericStatModifier<VampirismComponent>> {};

// The stats' modifiers, the soul stats and the texts of stats and rarities.
void RegisterStatModifierTypes();

} // namespace dravelund
