#pragma once

#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/stats/stat_modifier.h"

#include <optional>

namespace dravelund {

// While equipped, the dash recharges sooner. Its one modifier is made on the first equip and kept in the asset.
class FasterThanBulletAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity, Targets) override {}
    void OnAbilityEquip(Entity owner, Entity abilityEntity) override;
    void OnAbilityUnequip(Entity owner) override;

    bool IsInitialized() const { return _cooldownModifier.has_value(); }
    void Init();
    // Keeps the recharge's start and stretches it to the entity's present cooldown stat.
    static void UpdateRate(Entity entity);

private:
    static Entity DashTrackerOf(Entity owner);

    float _cooldownModifierValue = -25; // Percent.
    std::optional<GenericStatModifier<CooldownComponent>> _cooldownModifier;
};

// While equipped, drops are picked up from further away; it may also pull every drop in when it fires.
class TelekinesisAbilityLogic : public BaseAbilityLogic {
public:
    void Describe(Fields& fields) override;
    void Execute(Entity owner, Targets targets) override;
    void OnAbilityEquip(Entity owner, Entity abilityEntity) override;
    void OnAbilityUnequip(Entity owner) override;

    // A new one each time, equal to the last: a multiplicative modifier adds and takes away the same share.
    GenericStatModifier<PickUpRangeComponent> GenerateModifier() const;

private:
    float _pickUpRangeIncrease = 10; // Percent.
    bool _pullAllExperienceOnExecute = false;
};

} // namespace dravelund
