/*
 * Registers the localisation assets and components with the engine and mounts the text folder, so
 * it must run before a language table is loaded.
 */
#include "shell/localisation/localisation_types.h"

#include "shell/localisation/localization_map.h"
#include "shell/localisation/localization_settings.h"
#include "shell/localisation/localized_sprite_renderer.h"
#include "shell/localisation/localized_text.h"
#include "shell/localisation/text_size_group.h"

namespace dravelund {

void RegisterLocalisationTypes() {
    Types::Add<LocalizationSettings, FontConfig>();
    Types::Add<LocalizedText, LocalizedTextWithParameters, LocalizedFont, LocalizedSpriteRenderer, TextSizeGroup>();
    // The tables are built from folders of YAML files through this mount, not from a described
    // type.
    LocalizationMap::MountTables();
}

} // namespace dravelund
