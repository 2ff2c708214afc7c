/*
 * Drives a joystick with pointer events made from an animated hand: a press on show, drags on
 * update, a release on hide.
 */
#include "ui/run/joystick/joystick_button.h"

#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer.h"

namespace dravelund {

void JoystickButton::Describe(Fields& fields) {
    fields("canFollowPointer", _canFollowPointer);
    fields("handRectTransform", _handRectTransform).Required();
    fields("handStartPosition", _handStartPosition).Required();
    fields("joystick", _joystick).Required();
    fields("selectedImage", _selectedImage).Required();
    fields("button", _button).Required();
}

void JoystickButton::Initialize() {
    // Dropping the old subscription first lets Initialize run again without one click being
    // reported twice.
    _button->OnClick.Unsubscribe(this);
    _button->OnClick.Subscribe(this, [this] { OnValueChanged.Raise(_canFollowPointer); });
}

void JoystickButton::ShowButton() {
    // Moved before the press is sent, so the press lands at the start position and not where the
    // animation left the hand.
    _handRectTransform->SetPosition(_handStartPosition->Position());
    SendPointerEvent(_joystick, &PressHandler::OnPointerDown, {.Position = _handRectTransform->Position2D()});
}

void JoystickButton::HideButton() {
    SendPointerEvent(_joystick, &PressHandler::OnPointerUp, {.Position = _handRectTransform->Position2D()});
}

void JoystickButton::Update() {
    const Vec2 hand = _handRectTransform->Position2D();
    // Clamping changes any point off the screen: a hand at (-5, 300) becomes (0, 300), differs,
    // and sends no drag.
    if (hand == glm::clamp(hand, Vec2(), Vec2(Screen::Size())))
        SendPointerEvent(_joystick, &DragHandler::OnDrag, {.Position = hand});
}

} // namespace dravelund
