#include "app/scopes/modules.h"

#include "app/gallery/gallery.h"
#include "app/localisation/localisation_types.h"
#include "core/ecs/types.h"
#include "gameplay/combat/stats/stat_modifier_data.h"
#include "presentation/audio/types.h"

namespace dravelund {

void RegisterGameTypes() {
    // One line for each module, lowest first.
    RegisterCoreEcsTypes();
    RegisterStatModifierTypes();
    RegisterAudioTypes();
    RegisterLocalisationTypes();
    Types::Add<Gallery>();
}

} // namespace dravelund
