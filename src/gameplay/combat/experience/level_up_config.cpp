/*
 * Binds the content fields of a level-up configuration to its members and sets the limits for its
 * numbers.
 */
#include "gameplay/combat/experience/level_up_config.h"

#include "engine/content/fields.h"

namespace dravelund {

void LevelUpConfig::Describe(Fields& fields) {
    fields("maxAbilitiesCount", _maxAbilitiesCount).AtLeast(1);
    fields("defaultUpgradeOptionsCount", _defaultUpgradeOptionsCount).AtLeast(1);
    // Chances are shares, not percentages: 0.3 means 30 in 100.
    fields("upgradeChance", _upgradeChance).Between(0, 1);
    fields("selfAbilitiesWeightMultiplier", _selfAbilitiesWeightMultiplier).Positive();
    fields("sharedAbilities", _sharedAbilities).Required();
    fields("artefacts", Artefacts).Required();
    // Zero is allowed here, while the other counts must be at least 1.
    fields("maxArtefactsCount", MaxArtefactsCount).AtLeast(0);
    fields("artefactOptionsCount", _artefactOptionsCount).AtLeast(1);
    fields("upgradeArtefactChance", _upgradeArtefactChance).Between(0, 1);
    // Not required, so code that uses it must allow for an empty reference.
    fields("restoringHealthAbility", _restoringHealthAbility);
    fields("maxHealthMultiplier", _maxHealthMultiplier).Between(0, 1);
    fields("additionalLiveAbility", _additionalLiveAbility);
    fields("additionalLiveAbilityGetChance", _additionalLiveAbilityGetChance).Between(0, 1);
}

} // namespace dravelund
