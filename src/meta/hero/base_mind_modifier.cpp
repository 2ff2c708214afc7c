/*
 * Requires each mind modifier to have an id of its own.
 */
#include "meta/hero/base_mind_modifier.h"

#include "engine/content/fields.h"

namespace dravelund {

void BaseMindModifier::Describe(Fields& fields) {
    fields("id", Id).Required().Unique("mind modifiers");
}

} // namespace dravelund
