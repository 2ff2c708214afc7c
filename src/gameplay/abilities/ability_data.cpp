#include "gameplay/abilities/ability_data.h"

#include "engine/content/fields.h"

namespace dravelund {

void AbilityData::Describe(Fields& fields) {
    BaseItemData::Describe(fields);
    fields("abilityType", AbilityType);
    fields("upgradeDescriptionKey", _upgradeDescriptionKey);
    fields("abilityDescriptionData", _abilityDescriptionData);
    fields("upgradeData", UpgradeData);
    fields("abilityId", AbilityId);
    fields("level", Level).AtLeast(0);
    fields("useCooldown", _useCooldown);
    fields("cooldown", Cooldown).AtLeast(0);
    fields("cooldownStatDependant", _cooldownStatDependant);
}

Entity AbilityData::CreateEntity() {
    // TODO: make the instance, with its cooldown and its own copy of the logic.
    throw Error("Abilities have no instances yet");
}

const AbilityDescription& AbilityData::ItemDescription() const {
    if (!_abilityDescriptionData) throw Error("Item description of {0} is missing", Name());
    return _abilityDescriptionData->AbilityDescription;
}

std::string AbilityData::UpgradeDescription() const {
    return _upgradeDescriptionKey ? _upgradeDescriptionKey.GetString() : "";
}

} // namespace dravelund
