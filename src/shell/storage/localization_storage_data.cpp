/*
 * Keeps the chosen language code and tells listeners when it changes. A record made without a code
 * starts with the device's language.
 */
#include "shell/storage/localization_storage_data.h"

#include "engine/application.h"
#include "engine/content/fields.h"

namespace dravelund {

LocalizationStorageData::LocalizationStorageData()
    : LocalizationStorageData(Application::DeviceCulture().TwoLetterISOLanguageName) {}

LocalizationStorageData::LocalizationStorageData(std::string code)
    : SelectedCultureInfoTwoLetterISOLanguageName(std::move(code)) {}

void LocalizationStorageData::Describe(Fields& fields) {
    fields("SelectedTwoLetterISOLanguageName", SelectedCultureInfoTwoLetterISOLanguageName);
}

void LocalizationStorageData::SetSelectedTwoLetterISOLanguageName(std::string code) {
    // An unset choice equals no code, so the first code set over it counts as a change.
    if (SelectedCultureInfoTwoLetterISOLanguageName == code) return;
    SelectedCultureInfoTwoLetterISOLanguageName = code;
    // Raised after the store, so a listener that reads the record back finds the new code.
    OnSelectedTwoLetterISOLanguageNameChangedEvent.Raise(code);
}

} // namespace dravelund
