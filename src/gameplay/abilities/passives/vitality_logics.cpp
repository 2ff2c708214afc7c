/*
 * Raises the owner's maximum health through the base class and asks for a heal at each equip.
 */
#include "gameplay/abilities/passives/vitality_logics.h"

#include "gameplay/combat/health/health_components.h"

namespace dravelund {

void IncreasedMaxHealthAbilityLogic::Describe(Fields& fields) {
    StatAbilityLogic::Describe(fields);
    fields("healthModifierValue", _healthModifierValue);
    fields("maxHealthModifierValue", _maxHealthModifierValue);
}

void IncreasedMaxHealthAbilityLogic::OnAbilityEquip(Entity owner, Entity abilityEntity) {
    StatAbilityLogic::OnAbilityEquip(owner, abilityEntity);
    // Reckoned from the default, so other modifiers don't alter it: a default of 200 at 10 percent
    // heals 20. Unequipping does not take it back.
    if (const auto* maxHealth = owner.TryGet<MaxHealthComponent>())
        owner.Get<ModifyHealthEvent>().Value += maxHealth->GetDefaultValue() * _healthModifierValue / 100;
}

} // namespace dravelund
