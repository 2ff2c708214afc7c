/*
 * Lets the player change sound, vibration and joystick preferences, and fills a few small widgets:
 * an ability's row of figures, a button's click sound and the label naming the music. Both
 * settings screens work the same way: a button's event writes the preference and saves it at once,
 * and the buttons are set from the stored values when the screen comes up. The preferences are
 * thus the only lasting state, and the screens keep no copy of their own. The music label follows
 * the same music preference that the settings toggle writes.
 */
#include "ui/run/hud/settings_panels.h"

#include "engine/base/format.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "gameplay/abilities/ability_data.h"
#include "kit/audio/audio_clip_data.h"
#include "kit/audio/audio_manager.h"
#include "kit/audio/music_clip.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/storage_service.h"
#include "ui/run/hud/hud_panels.h"
#include "ui/run/hud/inventory_panels.h"
#include "ui/run/joystick/joystick_button.h"

namespace dravelund {
namespace {

// The pointer to member lets one function serve every boolean preference. The value is set before
// SaveAll, so that the save includes it; there is no separate confirm step, and each change is
// saved as it happens.
void SetAndSave(Observable<bool> PreferencesProvider::* preference, bool value) {
    IStorageService& storage = StorageService::Instance();
    (storage.Preferences().*preference).SetValue(value);
    storage.SaveAll();
}

} // namespace

void GuiMainMenuSettingsScreen::Describe(Fields& fields) {
    fields("screenRoot", _screenRoot).Required();
    fields("musicButton", _musicButton).Required();
    fields("sfxButton", _sfxButton).Required();
    fields("vibrationButton", _vibrationButton).Required();
    fields.Operation("ShowScreen", [this] { ShowScreen(); });
    fields.Operation("HideScreen", [this] { HideScreen(); });
}

void GuiMainMenuSettingsScreen::Awake() {
    _musicButton->OnValueChange.Subscribe(this, [](bool on) { SetAndSave(&PreferencesProvider::PlayMusic, on); });
    _sfxButton->OnValueChange.Subscribe(this, [](bool on) { SetAndSave(&PreferencesProvider::PlaySfx, on); });
    _vibrationButton->OnValueChange.Subscribe(this,
                                              [](bool on) { SetAndSave(&PreferencesProvider::PlayVibration, on); });
}

// Read again at every enabling, so the toggles also show changes made elsewhere while this screen
// was off.
void GuiMainMenuSettingsScreen::OnEnable() {
    const PreferencesProvider& preferences = StorageService::Instance().Preferences();
    _musicButton->SetToggle(preferences.PlayMusic.Value());
    _sfxButton->SetToggle(preferences.PlaySfx.Value());
    _vibrationButton->SetToggle(preferences.PlayVibration.Value());
}

void GuiMainMenuSettingsScreen::ShowScreen() {
    _screenRoot->SetActive(true);
}

void GuiMainMenuSettingsScreen::HideScreen() {
    _screenRoot->SetActive(false);
}

void JoystickSettingsScreen::Describe(Fields& fields) {
    fields("joystickCanFollow", _joystickCanFollow).Required();
    fields("joystickNoCanFollow", _joystickNoCanFollow).Required();
    fields("root", _root).Required();
    fields.Operation("ShowScreen", [this] { ShowScreen(); });
    fields.Operation("HideScreen", [this] { HideScreen(); });
}

void JoystickSettingsScreen::Awake() {
    _joystickCanFollow->Initialize();
    _joystickNoCanFollow->Initialize();
    // The two arguments are separate things: the event's value is what gets saved, while the flag
    // only tells which of the two buttons raised it and so which one to highlight.
    _joystickCanFollow->OnValueChanged.Subscribe(this, [this](bool value) { Choose(value, true); });
    _joystickNoCanFollow->OnValueChanged.Subscribe(this, [this](bool value) { Choose(value, false); });
    // The screen starts closed, and stays so until ShowScreen is called.
    HideScreen();
}

// The two buttons act as a pair: exactly one is drawn as selected after each choice, and both must
// be updated together to keep it so.
void JoystickSettingsScreen::Choose(bool canFollowPointer, bool followIsSelected) {
    SetAndSave(&PreferencesProvider::JoystickCanFollowPointer, canFollowPointer);
    if (followIsSelected) {
        _joystickCanFollow->ShowSelected();
        _joystickNoCanFollow->ShowUnselected();
    } else {
        _joystickCanFollow->ShowUnselected();
        _joystickNoCanFollow->ShowSelected();
    }
}

void JoystickSettingsScreen::ShowScreen() {
    _root->SetActive(true);
    _joystickCanFollow->ShowButton();
    _joystickNoCanFollow->ShowButton();
    // The selection comes from the stored preference and not from the last press, so the screen
    // opens correctly on its first showing too, before any button has been pressed.
    const bool follows = StorageService::Instance().Preferences().JoystickCanFollowPointer.Value();
    if (follows) {
        _joystickCanFollow->ShowSelected();
        _joystickNoCanFollow->ShowUnselected();
    } else {
        _joystickCanFollow->ShowUnselected();
        _joystickNoCanFollow->ShowSelected();
    }
}

// Undoes ShowScreen in reverse: the buttons are hidden first and the root goes off last.
void JoystickSettingsScreen::HideScreen() {
    _joystickCanFollow->HideButton();
    _joystickNoCanFollow->HideButton();
    _root->SetActive(false);
}

void AbilityPrefab::Describe(Fields& fields) {
    fields("nameText", _nameText).Required();
    fields("damageText", _damageText).Required();
    fields("usageTimeText", _usageTimeText).Required();
    fields("inventoryElement", _inventoryElement).Required();
    fields("root", _root).Required();
}

// The usage time arrives as finished text and is shown as given, while the damage is a whole
// number turned into text here. The icon, frame and level pips all come from the ability data
// through the inventory element.
void AbilityPrefab::Setup(const std::string& name, const std::string& usageTimeString, int damageDeal,
                          const AbilityData& abilityData) {
    _inventoryElement->SetItem(abilityData);
    _nameText->SetText(name);
    _damageText->SetText(std::to_string(damageDeal));
    _usageTimeText->SetText(usageTimeString);
}

float AbilityPrefab::Height() const {
    return _root->Height();
}

void AudioOnButtonClick::Describe(Fields& fields) {
    // Optional, unlike the clip: when it is left unset, the press handler looks for a Button on
    // this same object.
    fields("button", _button);
    fields("audioClip", _audioClip).Required();
}

// Sounds as the pointer goes down, without waiting for the release that completes a click. A
// button that is not usable stays silent, and so does an object with no button at all.
void AudioOnButtonClick::OnPointerDown(const PointerEvent&) {
    const Ref<Button> button = _button ? _button : GetComponent<Button>();
    if (button && button->IsUsable()) AudioManager::PlayAudioClip(_audioClip);
}

void MusicClipDescription::Describe(Fields& fields) {
    fields("clipNameLabel", _clipNameLabel).Required();
}

void MusicClipDescription::Awake() {
    // With no storage service there is no music preference to follow, so the label is left as it
    // is.
    if (!StorageService::Exists()) return;
    const Ref<Label> label = _clipNameLabel;
    // Turning the music off hides the track's name with it, by disabling the label only; its text
    // is kept for when the music comes back on.
    StorageService::Instance().Preferences().PlayMusic.Subscribe(this, [label](bool on) { label->SetEnabled(on); });
}

void MusicClipDescription::Configure(const MusicClipSo& clip) {
    // An artist "A" with a clip "B" reads "A - B".
    _clipNameLabel->SetText(clip.ArtistName() + " - " + clip.ClipName().GetString());
}

} // namespace dravelund
