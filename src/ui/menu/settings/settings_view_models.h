#pragma once

#include "core/utils/observable.h"
#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/owner.h"
#include "engine/render/screen.h"
#include "engine/routines/routine.h"
#include "ui/screens/view.h"

#include <string>
#include <utility>
#include <vector>

namespace dravelund {

class CharactersPool;
class ICloudStorage;
class IGameStartupService;
class IHeroSkinsService;
class IStorageService;
class LocalizationManager;
class MainMenuStateMachine;
class ScenesRegistry;

// Four saved switches, the orientation, the language, the joystick and the cloud copy, and erasing the progress.
class SettingsScreenViewModel : public IViewModel {
public:
    SettingsScreenViewModel(IStorageService& storage, MainMenuStateMachine& stateMachine);

    void Show() { OnShowRequestedEvent.Raise(); }
    void Hide() { OnHideRequestedEvent.Raise(); }
    void RequestClose();
    void SelectLanguage();
    void CloudSave();
    void JoystickSettings();

    void SetMusic(bool value);
    void SetSfx(bool value);
    void SetVibration(bool value);
    void SetPostProcessing(bool value);
    // Erases the save and quits, at once.
    void ResetProgress();

    // The saved way of the run's joystick: whether it follows the finger.
    const Observable<bool>& JoystickFollows() const;

    static void OpenPrivacyPolicyLink();
    static void OpenTermsOfUseLink();
    static void ShowUpdateConsentForm();
    // Portrait becomes landscape left and landscape portrait; automatic rotation stays as it is. It is not saved.
    static ScreenOrientation FlippedOrientation(ScreenOrientation current);
    static void HandleOrientationButtonClickedEvent();

    Event<> OnShowRequestedEvent, OnHideRequestedEvent;
    // As the preferences were when the menu was built.
    Observable<bool> MusicToggle, SfxToggle, VibrationToggle, PostProcessing;

private:
    void Set(Observable<bool>& toggle, Observable<bool>& preference, bool value);

    IStorageService& _storage;
    MainMenuStateMachine& _stateMachine;
};

// Every loaded language under its own name. A choice is saved, and the localisation follows the save.
class SelectLanguagePopupViewModel : public IViewModel, public Owner {
public:
    SelectLanguagePopupViewModel(LocalizationManager& localization, IStorageService& storage,
                                 MainMenuStateMachine& stateMachine);

    void Show() { OnShowRequestedEvent.Raise(); }
    void Hide() { OnHideRequestedEvent.Raise(); }
    // The active language changes nothing.
    void SelectLanguage(const std::string& twoLetterISOLanguageName);
    void Close();
    // Stops following the active language.
    void Dispose();

    // (native name, two-letter code), in the order of the loaded maps.
    const std::vector<std::pair<std::string, std::string>>& LocalesInfo() const { return _localesInfo; }

    Event<> OnShowRequestedEvent, OnHideRequestedEvent;
    Observable<std::string> SelectedTwoLetterIsoLanguageName;

private:
    LocalizationManager& _localization;
    IStorageService& _storage;
    MainMenuStateMachine& _stateMachine;
    std::vector<std::pair<std::string, std::string>> _localesInfo;
};

// Whether the run's joystick follows the finger. Exactly one of the two is true.
class JoystickSettingsViewModel : public IViewModel {
public:
    JoystickSettingsViewModel(IStorageService& storage, MainMenuStateMachine& stateMachine);

    // Reads the preference anew, since a run may have changed it.
    void Show();
    void Hide() { OnHideRequestedEvent.Raise(); }
    void SelectCanFollow() { Select(true); }
    void SelectNoCanFollow() { Select(false); }
    void RequestClose();

    Event<> OnShowRequestedEvent, OnHideRequestedEvent;
    Observable<bool> JoystickCanFollowSelected, JoystickNoCanFollowSelected;

private:
    void Select(bool canFollow);
    void Mark(bool canFollow);

    IStorageService& _storage;
    MainMenuStateMachine& _stateMachine;
};

// What the next run is started with after a save has been replaced.
struct SavedHeroSelection {
    const CharactersPool& Pool;
    IGameStartupService& Startup;
    const IHeroSkinsService& Skins;
};

// The local save and the cloud copy side by side, and the three transfers between them.
class CloudStorageControlsPanelViewModel : public IViewModel {
public:
    CloudStorageControlsPanelViewModel(const ScenesRegistry& scenes, IStorageService& storage, ICloudStorage& cloud,
                                       SavedHeroSelection heroSelection);

    int SaveVersion() const;
    DateTime SaveDate() const;
    // 0 while no copy has been downloaded or uploaded.
    int CloudSaveVersion() const;
    DateTime CloudSaveDate() const;

    // On success the cloud copy is the save, and the next run starts with its hero and skin.
    Task<bool> DownloadCloudData();
    Task<bool> UploadCloudData();
    // Deletes the copy, erases the save and quits. A failure of the first stops it, and is only logged.
    Routine DeleteCloudData();
    void ReloadScene();

private:
    const ScenesRegistry& _scenes;
    IStorageService& _storage;
    ICloudStorage& _cloud;
    SavedHeroSelection _heroSelection;
};

class CloudStorageScreenViewModel : public IViewModel {
public:
    CloudStorageScreenViewModel(ICloudStorage& cloud, const ScenesRegistry& scenes, IStorageService& storage,
                                MainMenuStateMachine& stateMachine, const CharactersPool& heroes,
                                IGameStartupService& startup, const IHeroSkinsService& skins);

    void Show() { OnShowRequestedEvent.Raise(); }
    void Hide() { OnHideRequestedEvent.Raise(); }
    void Close();

    Event<> OnShowRequestedEvent, OnHideRequestedEvent;
    // As it was when the menu was built.
    Observable<bool> CloudStorageIsConnected;
    CloudStorageControlsPanelViewModel ControlsPanel;

private:
    MainMenuStateMachine& _stateMachine;
};

} // namespace dravelund
