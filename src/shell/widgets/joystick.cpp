/*
 * Turns one finger's press and drag into a value at most 1 long, writes it to two named input axes
 * and moves the ring and thumb to match. A press claims the stick by storing its pointer id, and
 * events with another id are ignored until LetGo clears it. Press, drag and release all pass
 * through Show, the one place that sets the value and the axes. The target opacity depends on the
 * stored id too, so the id has to change before a fade starts.
 */
#include "shell/widgets/joystick.h"

#include "core/utils/tweens.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace dravelund {

void Joystick::Describe(Fields& fields) {
    fields("ring", _ring).Required();
    fields("thumb", _thumb).Required();
    fields("horizontalAxis", _horizontalAxis);
    fields("verticalAxis", _verticalAxis);
    fields("movementRange", _movementRange).Positive();
    fields("deadZone", _deadZone).Between(0, 1);
    fields("canFollowPointer", _canFollowPointer);
    fields("opacityGroup", _opacityGroup);
    fields("changesOpacity", _changesOpacity);
    fields("idleOpacity", _idleOpacity).Between(0, 1);
    fields("opacityFade", _opacityFade).AtLeast(0);
}

Rect Joystick::RingBounds() const {
    return _ring->WorldBounds();
}

void Joystick::SetThumb(AssetRef<Sprite> sprite) {
    _thumb->SetSprite(sprite);
}

void Joystick::SetChangesOpacity(bool changes) {
    _changesOpacity = changes;
    ShowTargetOpacity();
}

void Joystick::OnEnable() {
    ShowTargetOpacity();
}

void Joystick::ShowTargetOpacity() {
    if (!_opacityGroup) return;
    _fade.Stop();
    _opacityGroup->SetAlpha(TargetOpacity());
}

float Joystick::TargetOpacity() const {
    return _changesOpacity && !_pointer ? _idleOpacity : 1.0f;
}

void Joystick::FadeToTarget() {
    // Letting go as the stick is switched off comes too late for a routine.
    if (!IsActiveAndEnabled() || !GetObject().ActiveInHierarchy()) return ShowTargetOpacity();
    if (!_opacityGroup) return;
    _fade.Stop();
    const float target = TargetOpacity();
    const Ref<CanvasGroup> group = _opacityGroup;
    // Starting from the alpha shown now lets a fade that cuts another short go on without a jump.
    const float start = group->Alpha();
    _fade = StartRoutine(TweenExtensions::Progress(
        _opacityFade, [group, start, target](float t) { group->SetAlpha(start + (target - start) * t); }));
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (_pointer && _pointer != event.Id) return;
    _pointer = event.Id;
    // Has to come before OnDrag, which measures from the ring: with the ring already under the
    // finger the press gives a value of 0. A fixed ring stays put, so a press off its centre
    // counts at once.
    if (_canFollowPointer) _ring->SetAnchoredPosition(FromRest(event.Position));
    OnDrag(event);
    FadeToTarget();
    PointerDownEvent.Raise();
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (_pointer != event.Id) return;
    const Vec2 finger = FromRest(event.Position);
    const Vec2 reach = (finger - _ring->AnchoredPosition()) / _movementRange;
    const Vec2 value = Length(reach) > 1 ? Normalized(reach) : reach;
    // With a range of 100 and a finger 150 to the right of the ring, the reach is 1.5 and the
    // value 1. A ring that follows then moves 50 to the right, which leaves the thumb, 100 from
    // it, under the finger.
    Show(_canFollowPointer ? finger - value * _movementRange : Vec2(), value);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (_pointer == event.Id) LetGo();
}

void Joystick::LetGo() {
    // Clears the id before the fade reads it, and makes a second call, such as a disable after a
    // release, do nothing.
    if (!std::exchange(_pointer, std::nullopt)) return;
    Show({}, {});
    FadeToTarget();
    PointerUpEvent.Raise();
}

Vec2 Joystick::FromRest(Vec2 screenPoint) const {
    const RectTransform& rest = *Ref(_ring->ParentRect());
    return rest.WorldToLocal(screenPoint) - rest.LocalRect().Center();
}

void Joystick::Show(Vec2 ringPosition, Vec2 value) {
    // Only the axes feel the dead zone. At a dead zone of 0.1 and a range of 100, a push of 0.05
    // leaves them at 0 while the thumb still moves by 5.
    _value = Length(value) < _deadZone ? Vec2() : value;
    if (!_horizontalAxis.empty()) Input::SetAxis(_horizontalAxis, _value.x);
    if (!_verticalAxis.empty()) Input::SetAxis(_verticalAxis, _value.y);
    _ring->SetAnchoredPosition(ringPosition);
    _thumb->GetComponent<RectTransform>()->SetAnchoredPosition(value * _movementRange);
}

} // namespace dravelund
