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

} // namespace dravelund
