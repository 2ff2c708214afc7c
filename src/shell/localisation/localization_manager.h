#pragma once

#include "core/utils/asset_groups.h"
#include "engine/base/event.h"
#include "shell/localisation/localization_key.h"
#include "shell/localisation/localization_map.h"

namespace dravelund {
namespace engine {
class Font;
}

class ILanguageStorage;
class LocalizationSettings;
struct LocalizationStorageData;

// Gives every text that players read, in the language that the save names. A language is chosen by storing its code
// in the save's language record.
class LocalizationManager : public Owner {
public:
    using Maps = OrderedMap<std::string, AssetRef<LocalizationMap>>;

    // There is one for the whole application: a second throws.
    explicit LocalizationManager(ILanguageStorage& storageService);
    // False until one has been made.
    static Ref<LocalizationManager> Instance();

    // Loads the tables and selects the saved language. Throws when a table fails to load.
    Routine InitializeAsync();
    bool IsInitialized() const { return _isInitialized; }
    // Stops following the save.
    void Dispose();

    // The text in the active language; when that is missing or blank, in English; failing that, or while no language
    // is active, the key. Throws when the placeholders do not fit the arguments.
    template <class... Args>
    static std::string GetString(std::string_view key, const Args&... args) {
        return GetStringWith(key, TextArguments(args...));
    }
    static std::string GetStringWith(std::string_view key, std::span<const FormatArg> args);

    // For what shows before the manager has started: the text as GetString would give it once the saved language is
    // selected. That is the device's language when there is no save yet.
    static std::string GetStringBeforeStart(ILanguageStorage* storage, std::string_view key,
                                            std::span<const FormatArg> args = {});

    // The active table has the key, and there is something to show for it.
    static bool IsValid(const LocalizationKey& localizationKey);
    // Every table has a text for it that is not blank.
    static bool Exists(std::string_view key);

    // All three are empty until a language has been selected.
    const std::string& ActiveTwoLetterISOLanguageName() const { return _activeCode; }
    std::string ActiveNativeLocaleName() const { return _activeMap ? _activeMap->LocaleNativeName() : ""; }
    AssetRef<LocalizationMap> GetMap() const { return _activeMap; }

    // For a language without a font these log an error and give none.
    AssetRef<Font> GetFont() const { return GetFont(_activeCode); }
    AssetRef<Font> GetFont(const std::string& twoLetterISOLanguageName) const;

    const Maps& LocalizationMaps() const { return _localizationMaps; }

private:
    void FollowSave();
    void SetLocale(const std::string& twoLetterISOLanguageName);

    ILanguageStorage& _storageService;

public:
    Event<> LanguageChangedEvent;

private:
    std::string _activeCode;
    AssetRef<LocalizationMap> _activeMap; // Its native name is the active one.
    bool _isInitialized = false;
    Maps _localizationMaps;
    const LocalizationSettings* _localizationSettings = nullptr;
    AssetReferenceGroup<LocalizationMap> _localizationMapAssetReferenceGroup;
    LocalizationStorageData* _localizationStorage = nullptr; // The record followed, which a replaced save renews.
    Owner _saveListener;
};

} // namespace dravelund
