#pragma once

#include "engine/ecs/entity.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {

namespace engine {
class Fields;
}
class StatUpgradeData;
class StatUpgradeLevelsProvider;

enum class StackingMethod {
    Additive,      // The value is the change itself.
    Multiplicative // The value is a share of the stat's default, so it does nothing to a default of 0.
};

// A change to one stat that can be taken back. It does not remember where it was applied: its owner does.
class BaseStatModifier {
public:
    BaseStatModifier() = default;
    BaseStatModifier(float value, StackingMethod stackingMethod) : _stackingMethod(stackingMethod), Value(value) {}
    virtual ~BaseStatModifier() = default;

    void Describe(Fields& fields);

    // Both return the change, which is 0 for an entity that is dead or lacks the stat.
    virtual float Apply(Entity entity) const = 0;
    virtual float Revert(Entity entity) const = 0;

    StackingMethod GetStackingMethod() const { return _stackingMethod; }
    void SetStackingMethod(StackingMethod stackingMethod) { _stackingMethod = stackingMethod; }
    float CalculateValueChange(float defaultValue, float modifierValue) const;

private:
    StackingMethod _stackingMethod = StackingMethod::Additive;

public:
    float Value = 0;
};

template <IStatComponent Stat>
class GenericStatModifier : public BaseStatModifier {
public:
    using BaseStatModifier::BaseStatModifier;
    GenericStatModifier() = default;
    // A soul stat's worth at the level reached, stacked as the soul stat says (defined with StatUpgradeData).
    explicit GenericStatModifier(const StatUpgradeData& upgrade);

    float Apply(Entity entity) const override { return Shift(entity, 1); }
    float Revert(Entity entity) const override { return Shift(entity, -1); }

private:
    float Shift(Entity entity, float sign) const {
        Stat* stat = entity.IsDead() ? nullptr : entity.TryGet<Stat>();
        if (!stat) return 0;
        const float change = CalculateValueChange(stat->GetDefaultValue(), Value);
        stat->SetRawValue(stat->GetRawValue() + sign * change);
        entity.Get<OnStatsChangeEvent>();
        return change;
    }
};

// Also moves the current health: applying it heals in full, and reverting it cuts health to the lower maximum.
class MaxHealthModifier : public GenericStatModifier<MaxHealthComponent> {
public:
    using GenericStatModifier::GenericStatModifier;

    float Apply(Entity entity) const override;
    float Revert(Entity entity) const override;
};

} // namespace dravelund
