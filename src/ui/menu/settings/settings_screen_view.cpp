/*
 * Shows the settings screen and passes its presses to SettingsScreenViewModel. Awake wires the
 * controls under the view's own ownership; Initialize ties the view to its model under
 * _modelSubscriptions, which Dispose resets. A switch goes round: the toggle calls the model, the
 * model stores the value, and the observable sets the toggle. Most handlers from Awake read
 * ViewModel() at the press, so a model must be set before the screen is used.
 */
#include "ui/menu/settings/settings_screen_view.h"

#include "commerce/monetisation/sdk/tollwick_privacy_policy.h"
#include "core/utils/instantiator.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "shell/localisation/localization_manager.h"
#include "shell/storage/i_storage_service.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/run/hud/hud_panels.h"

namespace dravelund {

void LanguageButton::Describe(Fields& fields) {
    fields("text", _text).Required();
    fields("button", _button).Required();
    fields("fonts", _fonts);
}

void LanguageButton::Awake() {
    _button->OnClick.Subscribe(this, [this] { OnClickEvent.Raise(); });
    // Without a localisation manager the button still passes on its clicks, but its font is left
    // alone and no language change is followed.
    if (const auto localization = LocalizationManager::Instance()) {
        localization->LanguageChangedEvent.Subscribe(this, &LanguageButton::OnLanguageChanged);
        // The event reports only later changes, so the font for the present language is set by
        // hand.
        OnLanguageChanged();
    }
}

void LanguageButton::SetLanguageName(const std::string& name) {
    _text->SetText(name);
}

void LanguageButton::OnLanguageChanged() {
    // Reached only from the checked block in Awake and from the manager's own event, so Instance()
    // is not checked again.
    const std::string& code = LocalizationManager::Instance()->ActiveTwoLetterISOLanguageName();
    // A code without an entry in _fonts keeps the font the label already has.
    if (const auto* font = _fonts.Find(code)) _text->SetFont(*font);
}

void SettingsScreenMobileView::Describe(Fields& fields) {
    fields("rootPanel", _rootPanel).Required();
    fields("musicToggle", _musicToggle).Required();
    fields("sfxToggle", _sfxToggle).Required();
    fields("vibrationToggle", _vibrationToggle).Required();
    fields("postProcessingToggle", _postProcessingToggle).Required();
    fields("cloudSaveButton", _cloudSaveButton).Required();
    fields("joystickSettingsButton", _joystickSettingsButton).Required();
    fields("orientationButton", _orientationButton).Required();
    fields("resetProgressButton", _resetProgressButton).Required();
    fields("privacyPolicyButton", _privacyPolicyButton).Required();
    fields("termsOfUseButton", _termsOfUseButton).Required();
    fields("privacySettingsButton", _privacySettingsButton).Required();
    fields("languageButton", _languageButton).Required();
    fields("joystickWayText", _joystickWayText).Required();
    fields("followsKey", _followsKey).Required();
    fields("staysKey", _staysKey).Required();
    fields("resetConfirmation", _resetConfirmation).Required();
    fields("confirmResetButton", _confirmResetButton).Required();
    fields("cancelResetButton", _cancelResetButton).Required();
    fields.Operation("RequestClose", [this] { RequestClose(); });
}

void SettingsScreenMobileView::Awake() {
    _rootPanel->CloseInstantly();
    _resetConfirmation->SetActive(false);
    _languageButton->OnClickEvent.Subscribe(this, [this] { ViewModel().SelectLanguage(); });
    _cloudSaveButton->OnClick.Subscribe(this, [this] { ViewModel().CloudSave(); });
    _joystickSettingsButton->OnClick.Subscribe(this, [this] { ViewModel().JoystickSettings(); });
    // The first press only swaps the button for the question; ResetProgress is reached from the
    // confirm button alone.
    _resetProgressButton->OnClick.Subscribe(this, [this] { AskToReset(true); });
    _cancelResetButton->OnClick.Subscribe(this, [this] { AskToReset(false); });
    // Nothing restores the reset button here, since ResetProgress quits the application.
    _confirmResetButton->OnClick.Subscribe(this, [this] { ViewModel().ResetProgress(); });
    _musicToggle->OnValueChange.Subscribe(this, [this](bool on) { ViewModel().SetMusic(on); });
    _sfxToggle->OnValueChange.Subscribe(this, [this](bool on) { ViewModel().SetSfx(on); });
    _vibrationToggle->OnValueChange.Subscribe(this, [this](bool on) { ViewModel().SetVibration(on); });
    _postProcessingToggle->OnValueChange.Subscribe(this, [this](bool on) { ViewModel().SetPostProcessing(on); });
    // This handler and the three below are static members of the view model's class, so they need
    // no model instance.
    _orientationButton->OnClick.Subscribe(this, &SettingsScreenViewModel::HandleOrientationButtonClickedEvent);
    _privacyPolicyButton->OnClick.Subscribe(this, &SettingsScreenViewModel::OpenPrivacyPolicyLink);
    _termsOfUseButton->OnClick.Subscribe(this, &SettingsScreenViewModel::OpenTermsOfUseLink);
    _privacySettingsButton->OnClick.Subscribe(this, &SettingsScreenViewModel::ShowUpdateConsentForm);
}

void SettingsScreenMobileView::SetViewModel(SettingsScreenViewModel& viewModel) {
    BaseView::SetViewModel(viewModel);
}

void SettingsScreenMobileView::Initialize() {
    SettingsScreenViewModel& model = ViewModel();
    // Pairs each observable with its toggle so that the four are wired alike; a fifth switch needs
    // a row here and its own handler in Awake.
    const std::pair<Observable<bool>*, Ref<ToggleButton>> toggles[] = {{&model.MusicToggle, _musicToggle},
                                                                       {&model.SfxToggle, _sfxToggle},
                                                                       {&model.VibrationToggle, _vibrationToggle},
                                                                       {&model.PostProcessing, _postProcessingToggle}};
    for (const auto& [observable, toggle] : toggles) {
        toggle->SetToggle(observable->Value());
        // The toggle is captured by copy, because this array is gone when Initialize returns while
        // the subscription lives on until Dispose.
        observable->Subscribe(&_modelSubscriptions, [toggle](bool on) { toggle->SetToggle(on); }, false);
    }
    // This is the saved preference itself, not a copy like the four toggles, so a choice made on
    // the joystick screen reaches the text directly.
    model.JoystickFollows().Subscribe(&_modelSubscriptions, [this](bool follows) { ShowJoystickWay(follows); });
    model.OnShowRequestedEvent.Subscribe(&_modelSubscriptions, [this] { Show(); });
    model.OnHideRequestedEvent.Subscribe(&_modelSubscriptions, [this] { Hide(); });
}

void SettingsScreenMobileView::Dispose() {
    _modelSubscriptions.Reset();
}

void SettingsScreenMobileView::Show() {
    // The name is read again at each opening, because a language change updates only the button's
    // font.
    if (const auto localization = LocalizationManager::Instance())
        _languageButton->SetLanguageName(localization->ActiveNativeLocaleName());
    _privacySettingsButton->GetObject().SetActive(TollwickSDK::TollwickPrivacyPolicy::IsConsentFormAvailable());
    // Runs before Open, so that a question left unanswered last time is not still standing.
    AskToReset(false);
    _rootPanel->Open();
}

void SettingsScreenMobileView::Hide() {
    _rootPanel->Close();
}
void SettingsScreenMobileView::ForceHide() {
    _rootPanel->CloseInstantly();
}
void SettingsScreenMobileView::RequestClose() {
    ViewModel().RequestClose();
}

void SettingsScreenMobileView::ForceSetMusicToggle(bool value) {
    _musicToggle->SetToggle(value);
}
void SettingsScreenMobileView::ForceSetSfxToggle(bool value) {
    _sfxToggle->SetToggle(value);
}
void SettingsScreenMobileView::ForceSetVibrationToggle(bool value) {
    _vibrationToggle->SetToggle(value);
}
void SettingsScreenMobileView::ForceSetPostProcessingToggle(bool value) {
    _postProcessingToggle->SetToggle(value);
}

void SettingsScreenMobileView::ShowJoystickWay(bool follows) const {
    _joystickWayText->SetLocalizationKey(follows ? _followsKey : _staysKey);
}

void SettingsScreenMobileView::AskToReset(bool ask) {
    _resetConfirmation->SetActive(ask);
    // The two are never shown together: with ask true the question is on and the reset button off,
    // with ask false the reverse.
    _resetProgressButton->GetObject().SetActive(!ask);
}

} // namespace dravelund
