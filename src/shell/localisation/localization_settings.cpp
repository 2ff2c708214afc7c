/*
 * Loads the language settings from their fixed address and checks that the two languages used as
 * fallbacks have tables.
 */
#include "shell/localisation/localization_settings.h"

#include "engine/content/fields.h"
#include "shell/localisation/localization_map.h"

namespace dravelund {

const LocalizationSettings& LocalizationSettings::Load() {
    return *Content::Load<LocalizationSettings>("Localization/Localization Settings");
}

void LocalizationSettings::Describe(Fields& fields) {
    fields("localizationMaps", _localizationMaps.Dictionary).NotEmpty();
    fields("defaultLocale", _defaultLocale).Required();
    fields("fontConfig", _fontConfig).Required();
    // LocalizationManager::SetLocale looks this table up without a further test when the saved
    // language has none.
    fields.Check([this] { return Maps().Contains(_defaultLocale); }, "the default language needs a table");
    fields.Check([this] { return Maps().Contains(std::string(FallbackLanguage)); }, "English needs a table");
}

} // namespace dravelund
