#include "gameplay/abilities/types.h"

#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"

namespace dravelund {

void RegisterAbilityTypes() {
    Types::Add<AbilityData, AbilityDescriptionSo, ArtefactData, ArtefactDescriptionSo, ArtefactsSo>();
}

} // namespace dravelund
