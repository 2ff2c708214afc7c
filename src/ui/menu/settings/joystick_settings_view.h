#pragma once

#include "ui/menu/settings/settings_view_models.h"

#include <memory>

namespace dravelund {

class JoystickButton;
class PopupPanelView;

// The two ways of the run's joystick, each shown by a hand on a joystick that is only for show.
class JoystickSettingsMobileView : public BaseView<JoystickSettingsViewModel> {
public:
    void Describe(Fields& fields) override;

    void Initialize();
    void Dispose();

    void Show();
    void Hide();
    void ForceHide();
    void RequestClose();
    void ForceSetCanFollowJoystick(bool selected);
    void ForceSetNoCanFollowJoystick(bool selected);

private:
    void Awake() override;
    void Start() override;

    Ref<PopupPanelView> _rootPanel;
    Ref<JoystickButton> _canFollowJoystick, _noCanFollowJoystick;

    Owner _modelSubscriptions;
    // Opened on its own, as in a playtest, the view makes the model that a menu host would.
    std::unique_ptr<JoystickSettingsViewModel> _ownModel;
};

} // namespace dravelund
