#pragma once

#include "engine/ui/control.h"

namespace dravelund::engine {

// A value chosen by pressing or dragging, from left to right across the handle's parent.
class Slider : public Control, public DragHandler {
public:
    Slider() : Control(0) {}
    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const { return InverseLerp(_min, _max, _value); }

    void OnPointerDown(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }
    bool AcceptsDrag(const PointerEvent&) const override { return IsPressed(); }
    void OnDrag(const PointerEvent& event) override;

    Event<float> OnValueChanged;

private:
    void Awake() override { SetValueWithoutNotify(_value); }

    float _value = 0, _min = 0, _max = 1;
    bool _wholeNumbers = false;
    // The right edge of the one and the whole of the other are anchored at the value.
    Ref<RectTransform> _fill, _handle;
};

} // namespace dravelund::engine
