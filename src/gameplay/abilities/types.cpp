#include "gameplay/abilities/types.h"

#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/combat/experience/level_up_config.h"

namespace dravelund {

void RegisterAbilityTypes() {
    Types::Add<AbilityData, AbilityDescriptionSo, ArtefactData, ArtefactDescriptionSo, ArtefactsSo, LevelUpConfig>();
}

} // namespace dravelund
