/*
 * Turns a press or drag along the track into a value, and anchors the fill and the handle at that
 * value's share of the range. SetValue, which pointer input goes through, raises the event only
 * when the stored value has really changed.
 */
#include "engine/ui/slider.h"

#include "engine/scene/template.h"

namespace dravelund::engine {

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("value", _value);
    fields("min", _min);
    fields("max", _max);
    fields("wholeNumbers", _wholeNumbers);
    fields("fill", _fill);
    fields("handle", _handle);
    fields.Check([this] { return _min <= _max; }, "min is above max");
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    if (_value != before) OnValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Not a number leaves the value as it was, though the parts are still placed. With whole
    // numbers, 3.6 becomes 4 before the limits apply.
    if (!std::isnan(value)) _value = Clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
    const float x = NormalizedValue();
    if (_fill) _fill->SetAnchorMax({x, _fill->AnchorMax().y});
    if (_handle) _handle->SetAnchors({x, _handle->AnchorMin().y}, {x, _handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsUsable()) return;
    const RectTransform& track = _handle && _handle->ParentRect() ? *_handle->ParentRect() : GetRect();
    const Rect& span = track.LocalRect();
    // On a track from -100 to 100, a press at 50 is 0.75 of the way, which is 7.5 in a range of 0
    // to 10.
    SetValue(Lerp(_min, _max, InverseLerp(span.X, span.Max().x, track.WorldToLocal(event.Position).x)));
}

} // namespace dravelund::engine
