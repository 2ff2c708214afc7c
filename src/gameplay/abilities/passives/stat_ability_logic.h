#pragma once

#include "engine/content/fields.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/stats/stat_modifier.h"

#include <optional>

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
        if (!IsInitialized()) Init();
        _modifier->Apply(owner);
    }
    void OnAbilityUnequip(Entity owner) override {
        BaseAbilityLogic::OnAbilityUnequip(owner);
        if (!IsInitialized()) Init();
        _modifier->Revert(owner);
    }

    // Builds the modifier that every equip and unequip of this asset then uses.
    void Init() { _modifier = GetModifier(); }
    bool IsInitialized() const { return _modifier.has_value(); }

    GenericStatModifier<Stat> GetModifier() const {
        return {_stackingMethod == StackingMethod::Additive ? _value : _value / 100, _stackingMethod};
    }

protected:
    // The key, a literal, is what content calls the value.
    StatAbilityLogic(std::string_view key, float defaultValue, StackingMethod stackingMethod)
        : _key(key), _value(defaultValue), _stackingMethod(stackingMethod) {}

private:
    std::string_view _key;
    float _value;
    StackingMethod _stackingMethod;
    std::optional<GenericStatModifier<Stat>> _modifier;
};

} // namespace dravelund
