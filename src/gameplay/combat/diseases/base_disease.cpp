#include "gameplay/combat/diseases/base_disease.h"

#include "engine/content/fields.h"

namespace dravelund {

void BaseDisease::Describe(Fields& fields) {
    fields("diseaseId", DiseaseId).Required().Unique("diseases");
}

} // namespace dravelund
