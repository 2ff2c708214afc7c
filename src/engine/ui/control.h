#pragma once

#include "engine/ui/pointer.h"

namespace dravelund::engine {

// What buttons, toggles and sliders share. A control catches pointers in its whole rectangle, sinks while it is held
// and greys out, with all below it, while it is not interactable. A disabled one looks as usual and does nothing.
class Control : public UiComponent, public PressHandler {
public:
    void Describe(Fields& fields) override;
    void Affect(CanvasState& state) const override;
    bool CatchesPointer() const override { return true; }

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // Looks as if it could not be used, yet still takes presses: a purchase that the wallet can't pay, whose press
    // offers the currency instead.
    void SetGreyedOut(bool greyedOut) { _greyedOut = greyedOut; }
    bool GreyedOut() const { return _greyedOut; }
    // How far it sinks while held; 0 keeps its look.
    void SetSink(float sink) { _sink = sink; }
    // Active, enabled and interactable, and in no group that is not.
    bool IsUsable() const;
    bool IsPressed() const { return _pressed; }

    void OnPointerDown(const PointerEvent&) override { _pressed = IsUsable(); }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }

protected:
    explicit Control(float sink) : _sink(sink) {}

    void OnDisable() override { _pressed = false; }

private:
    bool _interactable = true;
    float _sink;
    bool _greysOut = true;
    bool _greyedOut = false;
    bool _pressed = false;
};

// A control that is worked by a press and a release on it. A press that began before it could be used does not count.
class ClickControl : public Control, public ClickHandler {
public:
    // As if the player had clicked it: nothing happens unless it is usable.
    void Click();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

protected:
    ClickControl();

    virtual void OnClicked() = 0;
    void OnDisable() override;

private:
    bool _armed = false;
};

} // namespace dravelund::engine
