#pragma once

#include "engine/content/asset.h"
#include "scenario/scenario_components.h"
#include "shell/localisation/localization_key.h"

namespace dravelund {

// What one level of a heat condition does to a run.
class BaseHeatModifier : public Asset {
public:
    // To the present run's scenario entity.
    void ApplyModifier() const;
    virtual std::string GetChangeInText() const = 0;

private:
    virtual void AddTo(ScenarioModifiersComponent& modifiers) const = 0;
};

class BasePercentHeatModifier : public BaseHeatModifier {
public:
    void Describe(Fields& fields) override;
    std::string GetChangeInText() const override;

protected:
    float _percentage = 0;
};

template <float ScenarioModifiersComponent::*... Raised>
class PercentHeatModifier : public BasePercentHeatModifier {
    void AddTo(ScenarioModifiersComponent& modifiers) const override { ((modifiers.*Raised += _percentage), ...); }
};

class BossPowerHeatModifier : public PercentHeatModifier<&ScenarioModifiersComponent::ExtraBossDamage,
                                                         &ScenarioModifiersComponent::ExtraBossHealth> {};
class EnemiesCountHeatModifier : public PercentHeatModifier<&ScenarioModifiersComponent::ExtraEnemies> {};
class EnemyDamageHeatModifier : public PercentHeatModifier<&ScenarioModifiersComponent::ExtraEnemyDamage> {};
class EnemyHealthHeatModifier : public PercentHeatModifier<&ScenarioModifiersComponent::ExtraEnemyHealth> {};
class EnemySpeedHeatModifier : public PercentHeatModifier<&ScenarioModifiersComponent::ExtraEnemySpeed> {};

class EnemyShieldChargesHeatModifier : public BaseHeatModifier {
public:
    void Describe(Fields& fields) override;
    std::string GetChangeInText() const override;

private:
    void AddTo(ScenarioModifiersComponent& modifiers) const override { modifiers.ShieldCharges += _count; }

    int _count = 0;
};

// One way to make a descent harder. Its levels do not add up: each has a whole effect of its own.
class HeatCondition : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string ConditionName() const { return _conditionNameKey.GetString(); }
    int MaxLevel() const { return static_cast<int>(_modifiers.size()); }
    // Levels count from 1. One out of range gives the nearest.
    const BaseHeatModifier& GetModifier(int level) const;
    // The save knows it by this.
    const std::string& ConditionId() const { return _id; }

private:
    bool ValidateThatAllModifiersAreOfSameType() const;

    std::string _id;
    LocalizationKey _conditionNameKey;
    std::vector<AssetRef<BaseHeatModifier>> _modifiers;
};

class HeatConditionsRegistry : public Asset {
public:
    void Describe(Fields& fields) override;
    const std::vector<AssetRef<HeatCondition>>& Conditions() const { return _conditions; }
    AssetRef<HeatCondition> TryGetCondition(const std::string& id) const;

private:
    std::vector<AssetRef<HeatCondition>> _conditions;
};

} // namespace dravelund
