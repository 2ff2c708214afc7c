#pragma once

#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"

namespace dravelund {

// What a run offers the hero at each level, and in each chest of artefacts.
class LevelUpConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    int MaxAbilitiesCount() const { return _maxAbilitiesCount; }
    int DefaultUpgradeOptionsCount() const { return _defaultUpgradeOptionsCount; }
    float UpgradeChance() const { return _upgradeChance; }
    float SelfAbilitiesWeightMultiplier() const { return _selfAbilitiesWeightMultiplier; }
    const std::vector<AssetRef<AbilityData>>& SharedAbilities() const { return _sharedAbilities; }
    int ArtefactOptionsCount() const { return _artefactOptionsCount; }
    float UpgradeArtefactChance() const { return _upgradeArtefactChance; }
    const AssetRef<AbilityData>& RestoringHealthAbility() const { return _restoringHealthAbility; }
    float MaxHealthMultiplier() const { return _maxHealthMultiplier; }
    const AssetRef<AbilityData>& AdditionalLiveAbility() const { return _additionalLiveAbility; }
    float AdditionalLiveAbilityGetChance() const { return _additionalLiveAbilityGetChance; }

private:
    int _maxAbilitiesCount = 6;
    int _defaultUpgradeOptionsCount = 3;
    float _upgradeChance = 0.3f; // That a card upgrades an ability in place of adding one.
    float _selfAbilitiesWeightMultiplier = 3;
    std::vector<AssetRef<AbilityData>> _sharedAbilities; // For every hero.

public:
    std::vector<AssetRef<ArtefactData>> Artefacts;
    int MaxArtefactsCount = 6;

private:
    int _artefactOptionsCount = 3;
    float _upgradeArtefactChance = 0.3f;
    AssetRef<AbilityData> _restoringHealthAbility; // Offered while health is below the share that follows.
    float _maxHealthMultiplier = 0.25f;
    AssetRef<AbilityData> _additionalLiveAbility;
    float _additionalLiveAbilityGetChance = 0.1f;
};

} // namespace dravelund
