/*
 * Declares the fields of an ability's description after the common item fields, with the maximum
 * level between 1 and 15.
 */
#include "gameplay/abilities/ability_description.h"

#include "engine/content/fields.h"

namespace dravelund {

void AbilityDescription::Describe(Fields& fields) {
    ItemDescription::Describe(fields);
    fields("maxLevel", MaxLevel).Between(1, 15);
    fields("damageType", DamageType);
    fields("descriptionKey", _descriptionKey);
}

} // namespace dravelund
