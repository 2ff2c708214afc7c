#pragma once

#include "shell/localisation/localization_manager.h"
#include "shell/storage/localization_storage_data.h"

#include <optional>

namespace dravelund {

// A language record of the test's own, in English until told otherwise, read by a localisation manager of its own.
class TestLanguages : public ILanguageStorage {
public:
    // Makes the manager; the texts are read once the routine is awaited.
    Routine Initialize() { return _manager.emplace(*this).InitializeAsync(); }
    void Choose(const char* language) { _record.SetSelectedTwoLetterISOLanguageName(language); }

    LocalizationStorageData& LocalizationData() override { return _record; }
    Event<>& SaveReplacedEvent() override { return _replaced; }

private:
    LocalizationStorageData _record{"en"};
    Event<> _replaced;
    std::optional<LocalizationManager> _manager;
};

} // namespace dravelund
