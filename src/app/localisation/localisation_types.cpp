/*
 * Adds the localisation settings type to the registry, then mounts the localisation map's tables.
 */
#include "app/localisation/localisation_types.h"

#include "app/localisation/localization_map.h"
#include "app/localisation/localization_settings.h"

namespace dravelund {

void RegisterLocalisationTypes() {
    Types::Add<LocalizationSettings>();
    LocalizationMap::MountTables();
}

} // namespace dravelund
