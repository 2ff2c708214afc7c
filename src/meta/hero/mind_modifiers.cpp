#include "meta/hero/mind_modifiers.h"

#include "engine/content/fields.h"
#include "gameplay/combat/stats/stat_modifier_data.h"

namespace dravelund {

void StatMindModifier::Describe(Fields& fields) {
    BaseMindModifier::Describe(fields);
    fields("statModifier", StatModifierData).Required();
}

void StatMindModifier::Apply(Entity hero) {
    StatModifierData->ApplyTo(hero);
}

void ExtraAmbitionExperienceMindModifier::Describe(Fields& fields) {
    BaseMindModifier::Describe(fields);
    fields("amount", Amount).Positive();
}

} // namespace dravelund
