/*
 * Binds the id that each disease must have, unique among the diseases.
 */
#include "gameplay/combat/diseases/base_disease.h"

#include "engine/content/fields.h"

namespace dravelund {

void BaseDisease::Describe(Fields& fields) {
    fields("diseaseId", _diseaseId).Required().Unique("diseases");
}

} // namespace dravelund
