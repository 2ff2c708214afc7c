#include "gameplay/combat/experience/level_up_config.h"

#include "engine/content/fields.h"

namespace dravelund {

void LevelUpConfig::Describe(Fields& fields) {
    fields("maxAbilitiesCount", MaxAbilitiesCount).AtLeast(1);
    fields("defaultUpgradeOptionsCount", DefaultUpgradeOptionsCount).AtLeast(1);
    fields("upgradeChance", UpgradeChance).Between(0, 1);
    fields("selfAbilitiesWeightMultiplier", SelfAbilitiesWeightMultiplier).Positive();
    fields("sharedAbilities", SharedAbilities).Required();
    fields("artefacts", Artefacts).Required();
    fields("maxArtefactsCount", MaxArtefactsCount).AtLeast(0);
    fields("artefactOptionsCount", ArtefactOptionsCount).AtLeast(1);
    fields("upgradeArtefactChance", UpgradeArtefactChance).Between(0, 1);
    fields("restoringHealthAbility", RestoringHealthAbility);
    fields("maxHealthMultiplier", MaxHealthMultiplier).Between(0, 1);
    fields("additionalLiveAbility", AdditionalLiveAbility);
    fields("additionalLiveAbilityGetChance", AdditionalLiveAbilityGetChance).Between(0, 1);
}

} // namespace dravelund
