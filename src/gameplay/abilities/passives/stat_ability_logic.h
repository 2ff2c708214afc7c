#pragma once

#include "engine/content/fields.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/stats/stat_modifier.h"

#include <optional>

namespace dravelund {

// An ability that never fires, but changes one of its owner's stats for as long as it is equipped. Its value is in
// points when it is additive, and otherwise in percent of the stat's default. A level gives the whole change, not the
// step from the level before. Each logic holds its own value and the modifier built from it.
template <IStatComponent Stat>
class StatAbilityLogic : public BaseAbilityLogic {
public:
    using Modifier = GenericStatModifier<Stat>;

    void Execute(Entity, Targets) override {}

    void OnAbilityEquip(Entity owner, Entity abilityEntity) override {
        BaseAbilityLogic::OnAbilityEquip(owner, abilityEntity);
        if (!IsInitialized()) Init();
        ModifierField()->Apply(owner);
    }
    void OnAbilityUnequip(Entity owner) override {
        BaseAbilityLogic::OnAbilityUnequip(owner);
        if (!IsInitialized()) Init(); // Never the case in play; an empty modifier can't be used.
        ModifierField()->Revert(owner);
    }

    // Builds the modifier that every equip and unequip of this asset then uses.
    void Init() {
        const float value = ModifierValue();
        ModifierField() = Modifier(_stackingMethod == StackingMethod::Additive ? value : value / 100, _stackingMethod);
    }
    bool IsInitialized() const { return const_cast<StatAbilityLogic*>(this)->ModifierField().has_value(); }

protected:
    explicit StatAbilityLogic(StackingMethod stackingMethod) : _stackingMethod(stackingMethod) {}

private:
    virtual float ModifierValue() const = 0;
    virtual std::optional<Modifier>& ModifierField() = 0;

    StackingMethod _stackingMethod;
};

} // namespace dravelund
