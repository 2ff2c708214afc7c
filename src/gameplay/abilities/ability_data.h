#pragma once

#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_description.h"
#include "gameplay/combat/inventory/base_item_data.h"

namespace dravelund {

class BaseAbilityLogic;

enum class AbilityTypeEnum { Active, Passive };

// One level of an ability. Each level names the next.
class AbilityData : public BaseItemData {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;
    Entity Equip(Entity target) override;
    void Unequip(Entity target, Entity instance) override;
    // Replaces an instance of this level by the next, which carries on its cooldown. Nothing if either entity is dead.
    void Upgrade(Entity target, Entity oldAbility);

    // Throws when there is none.
    const AbilityDescription& ItemDescription() const override;
    const std::string& AbilityId() const { return _abilityId; }
    void AbilityId(std::string id) { _abilityId = std::move(id); }
    // What this level adds. May be empty.
    std::string UpgradeDescription() const;

    AbilityTypeEnum AbilityType() const { return _abilityType; }
    // None at the last level.
    const AssetRef<AbilityData>& UpgradeData() const { return _upgradeData; }
    int Level() const { return _level; }
    // The base period, in seconds.
    float Cooldown() const { return _cooldown; }

    // Of the instances. Only its logic is authored: the shared one, which the equip hooks run on and which no instance
    // changes. Each instance runs a copy of its own.
    dravelund::AbilityComponent AbilityComponent;

private:
    AbilityTypeEnum _abilityType = AbilityTypeEnum::Active;
    LocalizationKey _upgradeDescriptionKey;
    AssetRef<AbilityDescriptionSo> _abilityDescriptionData;
    AssetRef<AbilityData> _upgradeData;
    std::string _abilityId; // The same at every level.
    int _level = 0;
    bool _useCooldown = true;
    float _cooldown = 3;
    bool _cooldownStatDependant = true;
};

} // namespace dravelund
