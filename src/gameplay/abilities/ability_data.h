#pragma once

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
    // What this level adds. May be empty.
    std::string UpgradeDescription() const;

    AbilityTypeEnum AbilityType() const { return _abilityType; }
    // None at the last level.
    const AssetRef<AbilityData>& UpgradeData() const { return _upgradeData; }

    AssetRef<BaseAbilityLogic> AbilityLogic; // The shared one. Each instance has a copy.
    int Level = 0;
    float Cooldown = 3;

private:
    std::string _abilityId; // The same at every level.
    AbilityTypeEnum _abilityType = AbilityTypeEnum::Active;
    LocalizationKey _upgradeDescriptionKey;
    AssetRef<AbilityDescriptionSo> _abilityDescriptionData;
    AssetRef<AbilityData> _upgradeData;
    bool _useCooldown = true;
    bool _cooldownStatDependant = true;
};

} // namespace dravelund
