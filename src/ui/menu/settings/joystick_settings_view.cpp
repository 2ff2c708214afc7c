/*
 * Binds a popup with two joystick choices to JoystickSettingsViewModel. A press on either choice
 * goes to the model, which saves it and sets its two observables; those come back here and repaint
 * the buttons, so the view keeps no selection of its own. Opening and closing likewise wait for
 * the model's events. Initialize needs the view model to be set, and Dispose ends what Initialize
 * subscribed.
 */
#include "ui/menu/settings/joystick_settings_view.h"

#include "core/utils/instantiator.h"
#include "engine/content/fields.h"
#include "engine/scene/template.h"
#include "shell/storage/i_storage_service.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/run/joystick/joystick_button.h"

namespace dravelund {

void JoystickSettingsMobileView::Describe(Fields& fields) {
    fields("rootPanel", _rootPanel).Required();
    fields("canFollowJoystick", _canFollowJoystick).Required();
    fields("noCanFollowJoystick", _noCanFollowJoystick).Required();
    fields.Operation("RequestClose", [this] { RequestClose(); });
}

void JoystickSettingsMobileView::Awake() {
    // The panel starts closed, whatever state it was laid out in, and waits for the model's show
    // event.
    _rootPanel->CloseInstantly();
}

void JoystickSettingsMobileView::Initialize() {
    JoystickSettingsViewModel& model = ViewModel();
    model.OnShowRequestedEvent.Subscribe(&_modelSubscriptions, [this] { Show(); });
    model.OnHideRequestedEvent.Subscribe(&_modelSubscriptions, [this] { Hide(); });
    model.JoystickCanFollowSelected.Subscribe(&_modelSubscriptions, [this](bool on) { ForceSetCanFollowJoystick(on); });
    model.JoystickNoCanFollowSelected.Subscribe(&_modelSubscriptions,
                                                [this](bool on) { ForceSetNoCanFollowJoystick(on); });
    for (JoystickButton* selector : {_canFollowJoystick.Get(), _noCanFollowJoystick.Get()}) {
        selector->Initialize();
        // Both buttons share this handler: the flag decides, not which button raised it. True
        // leads to SelectCanFollow, false to SelectNoCanFollow.
        selector->OnValueChanged.Subscribe(&_modelSubscriptions, [this](bool canFollow) {
            canFollow ? ViewModel().SelectCanFollow() : ViewModel().SelectNoCanFollow();
        });
    }
}

void JoystickSettingsMobileView::Dispose() {
    _modelSubscriptions.Reset();
}

void JoystickSettingsMobileView::Show() {
    _rootPanel->Open();
    _canFollowJoystick->ShowButton();
    _noCanFollowJoystick->ShowButton();
}

void JoystickSettingsMobileView::Hide() {
    _rootPanel->Close();
}
void JoystickSettingsMobileView::ForceHide() {
    _rootPanel->CloseInstantly();
}
void JoystickSettingsMobileView::RequestClose() {
    // Only asks for the state change; the panel closes in Hide, on the model's event.
    ViewModel().RequestClose();
}

void JoystickSettingsMobileView::ForceSetCanFollowJoystick(bool selected) {
    selected ? _canFollowJoystick->ShowSelected() : _canFollowJoystick->ShowUnselected();
}

void JoystickSettingsMobileView::ForceSetNoCanFollowJoystick(bool selected) {
    selected ? _noCanFollowJoystick->ShowSelected() : _noCanFollowJoystick->ShowUnselected();
}

} // namespace dravelund
