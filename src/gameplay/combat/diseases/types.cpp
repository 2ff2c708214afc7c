#include "gameplay/combat/diseases/types.h"

#include "gameplay/combat/diseases/base_disease.h"

namespace dravelund {

void RegisterDiseaseTypes() {
    Types::Add<MadnessDisease>();
}

} // namespace dravelund
