/*
 * Holds the logic behind the menu's settings, language, joystick and cloud screens, apart from
 * their views. Views call the methods and listen to the events and observables, while moving to
 * another screen goes through MainMenuStateMachine. A choice that is to last is first set on the
 * stored data and then kept by SaveAll. The models hold references to the services handed to them,
 * which must therefore outlive them.
 */
#include "ui/menu/settings/settings_view_models.h"

#include "commerce/monetisation/sdk/tollwick_privacy_policy.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "meta/startup/saved_hero.h"
#include "shell/localisation/localization_manager.h"
#include "shell/localisation/localization_map.h"
#include "shell/online/cloud_storage.h"
#include "shell/scene_loading/scene_loader.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/preferences_provider.h"
#include "ui/menu/host/main_menu_states.h"

namespace dravelund {

namespace PrivacyPolicy = TollwickSDK::TollwickPrivacyPolicy;

// The initialisers read the storage parameter, not _storage: members are initialised in the order
// of the class, where the observables stand before the references.
SettingsScreenViewModel::SettingsScreenViewModel(IStorageService& storage, MainMenuStateMachine& stateMachine)
    : MusicToggle(storage.Preferences().PlayMusic.Value()),
      SfxToggle(storage.Preferences().PlaySfx.Value()),
      VibrationToggle(storage.Preferences().PlayVibration.Value()),
      PostProcessing(storage.Preferences().PostProcessing.Value()),
      _storage(storage),
      _stateMachine(stateMachine) {}

void SettingsScreenViewModel::RequestClose() {
    _stateMachine.Enter<MainMenuState>();
}
void SettingsScreenViewModel::SelectLanguage() {
    _stateMachine.Enter<LanguageSettingsState>();
}
void SettingsScreenViewModel::CloudSave() {
    _stateMachine.Enter<CloudStorageState>();
}
const Observable<bool>& SettingsScreenViewModel::JoystickFollows() const {
    return _storage.Preferences().JoystickCanFollowPointer;
}
void SettingsScreenViewModel::JoystickSettings() {
    _stateMachine.Enter<JoystickSettingsState>();
}

// One path for the four switches: both observables take the value before SaveAll, so the save
// includes it. With music switched off, MusicToggle and PlayMusic both become false, and then the
// storage is saved.
void SettingsScreenViewModel::Set(Observable<bool>& toggle, Observable<bool>& preference, bool value) {
    toggle.SetValue(value);
    preference.SetValue(value);
    _storage.SaveAll();
}

void SettingsScreenViewModel::SetMusic(bool value) {
    Set(MusicToggle, _storage.Preferences().PlayMusic, value);
}
void SettingsScreenViewModel::SetSfx(bool value) {
    Set(SfxToggle, _storage.Preferences().PlaySfx, value);
}
void SettingsScreenViewModel::SetVibration(bool value) {
    Set(VibrationToggle, _storage.Preferences().PlayVibration, value);
}
void SettingsScreenViewModel::SetPostProcessing(bool value) {
    Set(PostProcessing, _storage.Preferences().PostProcessing, value);
}

// Asks nothing itself: the second press is the view's affair, so a new caller must bring its own
// confirmation.
void SettingsScreenViewModel::ResetProgress() {
    _storage.DeleteAll();
    Application::Quit();
}

void SettingsScreenViewModel::OpenPrivacyPolicyLink() {
    PrivacyPolicy::ShowPrivacyPolicy();
}
void SettingsScreenViewModel::OpenTermsOfUseLink() {
    PrivacyPolicy::ShowTermsOfUse();
}
void SettingsScreenViewModel::ShowUpdateConsentForm() {
    // Asked again here, since the view checks only when it is shown.
    if (PrivacyPolicy::IsConsentFormAvailable()) PrivacyPolicy::ShowUpdateConsentForm();
}

// A switch that settles on two of the four directions. From LandscapeRight the first press gives
// Portrait, the next LandscapeLeft and then Portrait again, so the starting LandscapeRight does
// not come back.
ScreenOrientation SettingsScreenViewModel::FlippedOrientation(ScreenOrientation current) {
    switch (current) {
    case ScreenOrientation::Portrait:
    case ScreenOrientation::PortraitUpsideDown: return ScreenOrientation::LandscapeLeft;
    case ScreenOrientation::LandscapeLeft:
    case ScreenOrientation::LandscapeRight: return ScreenOrientation::Portrait;
    default: return current;
    }
}

void SettingsScreenViewModel::HandleOrientationButtonClickedEvent() {
    const ScreenOrientation current = Screen::Orientation();
    const ScreenOrientation flipped = FlippedOrientation(current);
    // Equal values come only from the default branch, where the orientation is left untouched.
    if (flipped != current) Screen::SetOrientation(flipped);
}

SelectLanguagePopupViewModel::SelectLanguagePopupViewModel(LocalizationManager& localization, IStorageService& storage,
                                                           MainMenuStateMachine& stateMachine)
    : SelectedTwoLetterIsoLanguageName(localization.ActiveTwoLetterISOLanguageName()),
      _localization(localization),
      _storage(storage),
      _stateMachine(stateMachine) {
    // The list is copied once, so a language loaded after this does not appear in it.
    for (const auto& [code, map] : localization.LocalizationMaps())
        _localesInfo.emplace_back(map->LocaleNativeName(), map->TwoLetterISOLanguageName());
    localization.LanguageChangedEvent.Subscribe(
        this, [this] { SelectedTwoLetterIsoLanguageName.SetValue(_localization.ActiveTwoLetterISOLanguageName()); });
}

void SelectLanguagePopupViewModel::SelectLanguage(const std::string& twoLetterISOLanguageName) {
    if (twoLetterISOLanguageName == _localization.ActiveTwoLetterISOLanguageName()) return;
    // The observable is not set here: it follows LanguageChangedEvent, so the mark shows the
    // language in force, not the one asked for.
    _storage.LocalizationData().SetSelectedTwoLetterISOLanguageName(twoLetterISOLanguageName);
    _storage.SaveAll();
}

void SelectLanguagePopupViewModel::Close() {
    _stateMachine.Enter<SettingsState>();
}

void SelectLanguagePopupViewModel::Dispose() {
    _localization.LanguageChangedEvent.Unsubscribe(this);
}

JoystickSettingsViewModel::JoystickSettingsViewModel(IStorageService& storage, MainMenuStateMachine& stateMachine)
    : JoystickCanFollowSelected(storage.Preferences().JoystickCanFollowPointer.Value()),
      JoystickNoCanFollowSelected(!storage.Preferences().JoystickCanFollowPointer.Value()),
      _storage(storage),
      _stateMachine(stateMachine) {}

void JoystickSettingsViewModel::Show() {
    // Marked before the event, so that the view opens with the right choice already painted.
    Mark(_storage.Preferences().JoystickCanFollowPointer.Value());
    OnShowRequestedEvent.Raise();
}

void JoystickSettingsViewModel::Select(bool canFollow) {
    _storage.Preferences().JoystickCanFollowPointer.SetValue(canFollow);
    _storage.SaveAll();
    Mark(canFollow);
}

void JoystickSettingsViewModel::Mark(bool canFollow) {
    // When the choice flips, the two flags are equal between these lines: from following to not
    // following, the first becomes false while the second is still false. A subscriber should rely
    // on the value it is given, not read the other flag.
    JoystickCanFollowSelected.SetValue(canFollow);
    JoystickNoCanFollowSelected.SetValue(!canFollow);
}

void JoystickSettingsViewModel::RequestClose() {
    _stateMachine.Enter<SettingsState>();
}

CloudStorageControlsPanelViewModel::CloudStorageControlsPanelViewModel(const ScenesRegistry& scenes,
                                                                       IStorageService& storage, ICloudStorage& cloud,
                                                                       SavedHeroSelection heroSelection)
    : _scenes(scenes), _storage(storage), _cloud(cloud), _heroSelection(heroSelection) {}

int CloudStorageControlsPanelViewModel::SaveVersion() const {
    return _storage.GetSaveId();
}
DateTime CloudStorageControlsPanelViewModel::SaveDate() const {
    return _storage.GetSaveDate();
}
int CloudStorageControlsPanelViewModel::CloudSaveVersion() const {
    return _cloud.GetSaveId();
}
DateTime CloudStorageControlsPanelViewModel::CloudSaveDate() const {
    return _cloud.GetSaveDate();
}

Task<bool> CloudStorageControlsPanelViewModel::DownloadCloudData() {
    // The coroutine resumes on this object after the wait, so the panel must still exist when the
    // download ends.
    const bool downloaded = co_await _cloud.DownloadData();
    if (!downloaded) co_return false;
    // The minds and the books follow the new record by themselves; the start-up choice does not. A record that
    // cannot take the save's place fails the download, logged, and leaves the save as it was.
    if (!Guarded([this] { _cloud.OverrideLocalSave(); })) co_return false;
    // Works from the storage, so it must come after the override, or it would choose by the old
    // save.
    SelectSavedHero(_heroSelection.Pool, _storage, _heroSelection.Startup, _heroSelection.Skins);
    co_return true;
}

Task<bool> CloudStorageControlsPanelViewModel::UploadCloudData() {
    co_return co_await _cloud.UploadData();
}

Routine CloudStorageControlsPanelViewModel::DeleteCloudData() {
    // The copy goes first: if this throws, the lines below are not reached and the local save
    // remains.
    co_await _cloud.DeleteData();
    _storage.DeleteAll();
    Application::Quit();
}

void CloudStorageControlsPanelViewModel::ReloadScene() {
    SceneLoader::GetInstance().LoadSceneAsync(*_scenes.MainMenuScene);
}

// The inner braces fill SavedHeroSelection in its declared order: pool, startup, skins. It holds
// references, so all three must outlive this model.
CloudStorageScreenViewModel::CloudStorageScreenViewModel(ICloudStorage& cloud, const ScenesRegistry& scenes,
                                                         IStorageService& storage, MainMenuStateMachine& stateMachine,
                                                         const CharactersPool& heroes, IGameStartupService& startup,
                                                         const IHeroSkinsService& skins)
    : CloudStorageIsConnected(cloud.IsConnected()),
      ControlsPanel(scenes, storage, cloud, {heroes, startup, skins}),
      _stateMachine(stateMachine) {}

void CloudStorageScreenViewModel::Close() {
    _stateMachine.Enter<SettingsState>();
}

} // namespace dravelund
