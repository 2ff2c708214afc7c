#pragma once

#include "gameplay/abilities/ability_description.h"
#include "gameplay/combat/inventory/base_item_data.h"

namespace dravelund {

enum class AbilityTypeEnum { Active, Passive };

// One level of an ability. Each level names the next.
class AbilityData : public BaseItemData {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;

    // Throws when there is none.
    const AbilityDescription& ItemDescription() const override;
    // What this level adds. May be empty.
    std::string UpgradeDescription() const;

    AbilityTypeEnum AbilityType = AbilityTypeEnum::Active;
    AssetRef<AbilityData> UpgradeData; // None at the last level.
    std::string AbilityId;             // The same at every level.
    int Level = 0;
    float Cooldown = 3;

private:
    // TODO: the logic asset.
    LocalizationKey _upgradeDescriptionKey;
    AssetRef<AbilityDescriptionSo> _abilityDescriptionData;
    bool _useCooldown = true;
    bool _cooldownStatDependant = true;
};

} // namespace dravelund
