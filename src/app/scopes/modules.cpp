#include "app/scopes/modules.h"

#include "app/localisation/localisation_types.h"
#include "core/ecs/types.h"
#include "gameplay/combat/stats/stat_modifier_data.h"

namespace dravelund {

void RegisterGameTypes() {
    // One line for each module, lowest first.
    RegisterCoreEcsTypes();
    RegisterStatModifierTypes();
    RegisterLocalisationTypes();
}

} // namespace dravelund
