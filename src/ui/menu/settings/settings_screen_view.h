#pragma once

#include "engine/base/ordered_map.h"
#include "engine/content/asset.h"
#include "engine/text/font.h"
#include "shell/localisation/localized_text.h"
#include "ui/menu/base_main_menu_view_factory.h"
#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/settings/settings_view_models.h"

#include <memory>

namespace dravelund {

namespace engine {
class Button;
class Label;
} // namespace engine
class PopupPanelView;
class ToggleButton;

// Shows the active language in its own name and script.
class LanguageButton : public Component {
public:
    void Describe(Fields& fields) override;

    void SetLanguageName(const std::string& name);

    Event<> OnClickEvent;

private:
    void Awake() override;
    void OnLanguageChanged();

    Ref<Label> _text;
    Ref<Button> _button;
    OrderedMap<std::string, AssetRef<Font>> _fonts; // by two-letter code
};

class SettingsScreenMobileView : public BaseView<SettingsScreenViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;

    void SetViewModel(SettingsScreenViewModel& viewModel) override;
    void Initialize() override;
    void Dispose() override;

    void Show();
    void Hide();
    void ForceHide();
    void RequestClose();

    void ForceSetMusicToggle(bool value);
    void ForceSetSfxToggle(bool value);
    void ForceSetVibrationToggle(bool value);
    void ForceSetPostProcessingToggle(bool value);

private:
    void Awake() override;
    void AskToReset(bool ask);
    void ShowJoystickWay(bool follows) const;

    Ref<PopupPanelView> _rootPanel;
    Ref<ToggleButton> _musicToggle, _sfxToggle, _vibrationToggle, _postProcessingToggle;
    Ref<Button> _cloudSaveButton, _joystickSettingsButton, _orientationButton, _resetProgressButton;
    Ref<Button> _privacyPolicyButton, _termsOfUseButton, _privacySettingsButton;
    Ref<LanguageButton> _languageButton;
    // The joystick's button names the saved way, under its caption, as the language's button names the language.
    Ref<LocalizedText> _joystickWayText;
    LocalizationKey _followsKey, _staysKey;
    // The reset waits for a second press here.
    Ref<GameObject> _resetConfirmation;
    Ref<Button> _confirmResetButton, _cancelResetButton;

    Owner _modelSubscriptions;
};

} // namespace dravelund
