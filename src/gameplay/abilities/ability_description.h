#pragma once

#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/inventory/item_description.h"

namespace dravelund {

struct AbilityDescription : ItemDescription {
    void Describe(Fields& fields);

    // The long description, under the name.
    const LocalizationKey& DescriptionLocalizationKey() const { return _descriptionKey; }

    int MaxLevel = 1;
    DamageTypeEnum DamageType = DamageTypeEnum::Physical;

private:
    LocalizationKey _descriptionKey;
};

// The description that all levels of one ability share. In content its fields are the description's own.
class AbilityDescriptionSo : public Asset {
public:
    void Describe(Fields& fields) override { _abilityDescription.Describe(fields); }

    const dravelund::AbilityDescription& AbilityDescription() const { return _abilityDescription; }

private:
    dravelund::AbilityDescription _abilityDescription;
};

} // namespace dravelund
