/*
 * Turns the usable, greyed and pressed states of a control into the look its branch inherits. A
 * click needs a control that was usable at the press and still is when the click arrives.
 */
#include "engine/ui/control.h"

#include "engine/content/fields.h"
#include "engine/ui/canvas.h"

namespace dravelund::engine {
namespace {

constexpr float DefaultSink = 6;
constexpr Color PressedTint{0.82f, 0.82f, 0.82f};
constexpr Color GreyedTint{0.58f, 0.56f, 0.62f, 0.55f};

} // namespace

void Control::Describe(Fields& fields) {
    fields("interactable", _interactable);
    fields("sink", _sink);
    fields("greysOut", _greysOut);
}

void Control::Affect(CanvasState& state) const {
    const bool usable = _interactable && state.Interactable;
    // Grey is set as it is tested, so nested greyed controls tint only once: alpha 0.55, not 0.3.
    if ((!usable || _greyedOut) && _greysOut && std::exchange(state.Grey, 1.0f) < 1)
        state.Tint = state.Tint * GreyedTint;
    if (usable && _pressed && _sink != 0) {
        state.Tint = state.Tint * PressedTint;
        // At a scale of 2, a sink of 6 moves the look down by 12.
        state.Shift.y -= _sink * GetTransform().LossyScale().y;
    }
}

bool Control::IsUsable() const {
    return IsActiveAndEnabled() && _interactable && Canvas::StateOf(GetObject()).Interactable;
}

ClickControl::ClickControl() : Control(DefaultSink) {}

void ClickControl::Click() {
    if (IsUsable()) OnClicked();
}

void ClickControl::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    // The release clears the pressed state before the click arrives, so the press is remembered
    // separately.
    _armed = IsPressed();
}

void ClickControl::OnPointerClick(const PointerEvent&) {
    if (std::exchange(_armed, false)) Click();
}

void ClickControl::OnDisable() {
    Control::OnDisable();
    _armed = false;
}

} // namespace dravelund::engine
