/*
 * Binds the content of heat conditions to their fields and looks that content up.
 * HeatConditionsRegistry finds a condition by id, the condition picks the one modifier for a
 * level, and ApplyModifier passes the scenario's ScenarioModifiersComponent to that modifier's
 * AddTo, which adds to it.
 */
#include "meta/descent/heat_condition.h"

#include "core/ecs/world_provider.h"
#include "engine/content/fields.h"

namespace dravelund {

void BaseHeatModifier::ApplyModifier() const {
    AddTo(WorldProvider::Scenario().Get<ScenarioModifiersComponent>());
}

void BasePercentHeatModifier::Describe(Fields& fields) {
    fields("percentage", _percentage).Positive();
}

std::string BasePercentHeatModifier::GetChangeInText() const {
    return Format("+{0}%", ToInt(_percentage));
}

void EnemyShieldChargesHeatModifier::Describe(Fields& fields) {
    fields("count", _count).AtLeast(1);
}

std::string EnemyShieldChargesHeatModifier::GetChangeInText() const {
    return Format("+{0}", _count);
}

void HeatCondition::Describe(Fields& fields) {
    fields("id", _id).Unique("heat conditions");
    fields("conditionNameKey", _conditionNameKey).Required();
    fields("modifiers", _modifiers).NotEmpty();
    fields.Check([this] { return ValidateThatAllModifiersAreOfSameType(); }, "All levels must be of one kind.");
}

// Level 1 is the first entry: with three levels, 0 gives entry 0 and 5 gives entry 2. The list
// must hold at least one modifier, as Describe demands.
const BaseHeatModifier& HeatCondition::GetModifier(int level) const {
    return *_modifiers.at(Clamp(level, 1, MaxLevel()) - 1);
}

// Compares dynamic types with that of the first entry. A null entry gets no type, because typeid
// would throw on it, and so matches only other nulls.
bool HeatCondition::ValidateThatAllModifiersAreOfSameType() const {
    const auto typeOf = [](const BaseHeatModifier* modifier) { return modifier ? &typeid(*modifier) : nullptr; };
    return std::ranges::all_of(
        _modifiers, [&](auto modifier) { return typeOf(modifier.Get()) == typeOf(_modifiers.front().Get()); });
}

void HeatConditionsRegistry::Describe(Fields& fields) {
    fields("conditions", _conditions).NotEmpty();
}

AssetRef<HeatCondition> HeatConditionsRegistry::TryGetCondition(const std::string& id) const {
    for (const auto condition : _conditions)
        if (condition->ConditionId() == id) return condition;
    return nullptr;
}

} // namespace dravelund
