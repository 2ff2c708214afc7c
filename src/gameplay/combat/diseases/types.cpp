/*
 * Registers the concrete diseases with Types, so a new disease class has to join this list too.
 */
#include "gameplay/combat/diseases/types.h"

#include "gameplay/combat/diseases/diseases.h"

namespace dravelund {

void RegisterDiseaseTypes() {
    Types::Add<BlindnessDisease, ContusionDisease, DementiaDisease, InsanityDisease, KleptomaniaDisease,
               LamenessDisease, MadnessDisease, StrabismusDisease, StrokeDisease, ThinSkinDisease>();
}

} // namespace dravelund
