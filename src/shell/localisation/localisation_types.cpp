#include "app/localisation/localisation_types.h"

#include "app/localisation/localization_map.h"
#include "app/localisation/localization_settings.h"
#include "app/localisation/localized_sprite_renderer.h"
#include "app/localisation/localized_text.h"
#include "app/localisation/text_size_group.h"

namespace dravelund {

void RegisterLocalisationTypes() {
    Types::Add<LocalizationSettings, FontConfig>();
    Types::Add<LocalizedText, LocalizedTextWithParameters, LocalizedFont, LocalizedSpriteRenderer, TextSizeGroup>();
    LocalizationMap::MountTables();
}

} // namespace dravelund
