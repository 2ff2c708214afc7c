#pragma once

#include "engine/base/event.h"

#include <optional>
#include <string>

namespace dravelund {
namespace engine {
class Fields;
}

// The saved choice of language, which may be one that the game does not have.
struct LocalizationStorageData {
    // The device's language.
    LocalizationStorageData();
    explicit LocalizationStorageData(std::string code);

    void Describe(Fields& fields);

    std::string SelectedTwoLetterISOLanguageName() const {
        return SelectedCultureInfoTwoLetterISOLanguageName.value_or("");
    }
    // This is how a language is chosen. An equal code changes nothing.
    void SetSelectedTwoLetterISOLanguageName(std::string code);

    std::optional<std::string> SelectedCultureInfoTwoLetterISOLanguageName;
    Event<const std::string&> OnSelectedTwoLetterISOLanguageNameChangedEvent;
};

// What localisation needs of the save.
class ILanguageStorage {
public:
    virtual ~ILanguageStorage() = default;

    // Of the current save. Do not keep it.
    virtual LocalizationStorageData& LocalizationData() = 0;
    // Raised once another save has taken the place of the current one.
    virtual Event<>& SaveReplacedEvent() = 0;
};

} // namespace dravelund
