#pragma once

#include "ui/menu/host/main_menu_gui.h"
#include "ui/menu/settings/settings_view_models.h"

#include <memory>

namespace dravelund {

class JoystickButton;
class PopupPanelView;

// The two ways of the run's joystick, each shown by a hand on a joystick that is only for show.
class JoystickSettingsMobileView : public BaseView<JoystickSettingsViewModel>, public IMenuViewLifetime {
public:
    void Describe(Fields& fields) override;
    // It needs no services of its own.
    void Inject(Container&) override {}

    void Initialize() override;
    void Dispose() override;

    void Show();
    void Hide();
    void ForceHide();
    void RequestClose();
    void ForceSetCanFollowJoystick(bool selected);
    void ForceSetNoCanFollowJoystick(bool selected);

private:
    void Awake() override;

    Ref<PopupPanelView> _rootPanel;
    Ref<JoystickButton> _canFollowJoystick, _noCanFollowJoystick;

    Owner _modelSubscriptions;
};

} // namespace dravelund
