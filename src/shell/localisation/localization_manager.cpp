/*
 * Loads a table for each language in the settings, keeps the active one in step with the save, and
 * serves texts from it. InitializeAsync fills the tables and then calls FollowSave, which
 * subscribes to the save and selects its language through SetLocale. The static lookups reach the
 * manager through one slot per application and read the map that SetLocale chose.
 * GetStringBeforeStart bypasses all this and loads tables straight from content.
 */
#include "shell/localisation/localization_manager.h"

#include "engine/base/per_application.h"
#include "engine/base/strings.h"
#include "shell/localisation/localization_settings.h"
#include "shell/storage/localization_storage_data.h"

namespace dravelund {
namespace {

Ref<LocalizationManager>& Current() {
    return PerApplication<Ref<LocalizationManager>>();
}

const LocalizationMap* ActiveMap() {
    return Current() ? Current()->GetMap().Get() : nullptr;
}

bool HasText(const LocalizationMap& map, std::string_view key) {
    return map.IsKeyValid(key) && !Trim(map.GetString(key)).empty();
}

} // namespace

LocalizationManager::LocalizationManager(ILanguageStorage& storageService) : _storageService(storageService) {
    if (Current()) throw Error("Another instance exists.");
    Current() = this;
}

Ref<LocalizationManager> LocalizationManager::Instance() {
    return Current();
}

Routine LocalizationManager::InitializeAsync() {
    const Ref<LocalizationManager> self = this; // The caller owns this routine, and may outlast the manager.
    const LocalizationSettings& settings = LocalizationSettings::Load();
    _localizationSettings = &settings;
    for (const auto& [code, reference] : settings.Maps()) {
        const AssetRef<LocalizationMap> map = co_await _localizationMapAssetReferenceGroup.Load(reference);
        self->_localizationMaps[code] = map;
    }
    // Set before FollowSave, whose first selection raises LanguageChangedEvent: listeners that ask
    // IsInitialized then get true. The tables must be complete by now too, since SetLocale picks
    // from them.
    _isInitialized = true;
    FollowSave();
}

void LocalizationManager::Dispose() {
    // Only the subscriptions go. The active table stays, so texts can still be looked up.
    _saveListener.Reset();
}

std::string LocalizationManager::GetStringWith(std::string_view key, std::span<const FormatArg> args) {
    const LocalizationMap* active = ActiveMap();
    if (!active) return std::string(key);
    // The key is tested first because GetString throws for an unknown one. Blankness is judged
    // after formatting: "{0}" with an empty argument gives "", so the English text is tried.
    if (active->IsKeyValid(key))
        if (std::string text = active->GetString(key, args); !Trim(text).empty()) return text;

    const AssetRef<LocalizationMap>* english = Current()->_localizationMaps.Find(std::string(FallbackLanguage));
    return english && (*english)->IsKeyValid(key) ? (*english)->GetString(key, args) : std::string(key);
}

std::string LocalizationManager::GetStringBeforeStart(ILanguageStorage* storage, std::string_view key,
                                                      std::span<const FormatArg> args) {
    const LocalizationSettings& settings = LocalizationSettings::Load();
    // Copied into a string of its own, because the record made in this expression is gone when the
    // statement ends.
    const std::string saved =
        (storage ? storage->LocalizationData() : LocalizationStorageData()).SelectedTwoLetterISOLanguageName();
    const std::string& code = settings.Maps().Contains(saved) ? saved : settings.DefaultLocale();
    // If the save names "fr" and there is no such table, the default language is tried and then
    // English. When the default is English too, it is merely tried twice.
    for (const std::string_view language : {std::string_view(code), FallbackLanguage})
        if (const LocalizationMap& map = LocalizationMap::Load(language); HasText(map, key))
            return map.GetString(key, args);
    return std::string(key);
}

// The key must be in the active table, but its text there may be blank as long as the lookup finds
// an English one to show.
bool LocalizationManager::IsValid(const LocalizationKey& localizationKey) {
    const LocalizationMap* active = ActiveMap();
    return active && active->IsKeyValid(localizationKey.GetKey()) && !Trim(localizationKey.GetString()).empty();
}

bool LocalizationManager::Exists(std::string_view key) {
    // The active map is tested first, as there may be no manager yet, and all_of over no tables
    // would answer true.
    return ActiveMap() && std::ranges::all_of(Current()->_localizationMaps,
                                              [&](const auto& language) { return HasText(*language.second, key); });
}

AssetRef<Font> LocalizationManager::GetFont(const std::string& twoLetterISOLanguageName) const {
    // Goes to the settings asset and not to _localizationSettings, which is null until
    // InitializeAsync runs.
    return LocalizationSettings::Load().GetFontConfig().GetFont(twoLetterISOLanguageName);
}

// Runs again whenever the save is replaced. The reset drops the subscriptions to the old record;
// without it each replacement would add another pair. The closing SetLocale is needed because the
// new save may name another language.
void LocalizationManager::FollowSave() {
    _localizationStorage = &_storageService.LocalizationData();
    _saveListener.Reset();
    _storageService.SaveReplacedEvent().Subscribe(&_saveListener, [this] { FollowSave(); });
    _localizationStorage->OnSelectedTwoLetterISOLanguageNameChangedEvent.Subscribe(
        &_saveListener, [this](const std::string& code) { SetLocale(code); });
    SetLocale(_localizationStorage->SelectedTwoLetterISOLanguageName());
}

void LocalizationManager::SetLocale(const std::string& twoLetterISOLanguageName) {
    const std::string& code = _localizationMaps.Contains(twoLetterISOLanguageName)
                                  ? twoLetterISOLanguageName
                                  : _localizationSettings->DefaultLocale();
    // Compares the code after the fallback, so switching from one language without a table to
    // another raises no event.
    if (code == _activeCode) return;
    // Map and code are both in place before the event, because listeners read them while it is
    // raised.
    _activeMap = _localizationMaps.At(code);
    _activeCode = code;
    LanguageChangedEvent.Raise();
}

} // namespace dravelund
