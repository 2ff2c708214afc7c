#pragma once

#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"

namespace dravelund {

// What a run offers the hero at each level, and in each chest of artefacts.
class LevelUpConfig : public Asset {
public:
    void Describe(Fields& fields) override;

    int MaxAbilitiesCount = 6;
    int DefaultUpgradeOptionsCount = 3;
    float UpgradeChance = 0.3f; // That a card upgrades an ability in place of adding one.
    float SelfAbilitiesWeightMultiplier = 3;
    std::vector<AssetRef<AbilityData>> SharedAbilities; // For every hero.

    std::vector<AssetRef<ArtefactData>> Artefacts;
    int MaxArtefactsCount = 6;
    int ArtefactOptionsCount = 3;
    float UpgradeArtefactChance = 0.3f;

    AssetRef<AbilityData> RestoringHealthAbility; // Offered while health is below the share that follows.
    float MaxHealthMultiplier = 0.25f;
    AssetRef<AbilityData> AdditionalLiveAbility;
    float AdditionalLiveAbilityGetChance = 0.1f;
};

} // namespace dravelund
