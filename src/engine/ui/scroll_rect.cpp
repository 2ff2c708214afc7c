#include "engine/ui/scroll_rect.h"

#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

#include <algorithm>

namespace dravelund::engine {
namespace {

constexpr float SlowestSpeed = 4;
constexpr float SettledDistance = 0.25f;
// How quickly the velocity follows the finger, per second.
constexpr float VelocityResponse = 20;
constexpr float Stiffness = 0.55f;
// An edge shade clears over this share of the way to its end.
constexpr float ShadingShare = 0.125f;
// A shade fainter than this has cleared.
constexpr float ClearShade = 0.05f;

// How far the content gives when it is pulled past its end: ever less, and never by a whole view.
Vec2 Stretch(Vec2 pull, Vec2 view) {
    return pull * Stiffness / (glm::abs(pull) * Stiffness / glm::max(view, 1.0f) + 1.0f);
}

} // namespace

void ScrollRect::Describe(Fields& fields) {
    fields("content", _content).Required();
    fields("horizontal", _scrolls[Horizontal]);
    fields("vertical", _scrolls[Vertical]);
    fields("movement", _movement);
    fields("inertia", _inertia);
    fields("decelerationRate", _decelerationRate).Between(0, 1);
    fields("elasticity", _elasticity).Positive();
    fields("wheelStep", _wheelStep);
}

void ScrollRect::Affect(CanvasState& state) const {
    state.ClipTo(GetRect().WorldBounds());
}

RectTransform& ScrollRect::Viewport() const {
    return _content->ParentRect() ? *_content->ParentRect() : GetRect();
}

Vec2 ScrollRect::NormalizedPosition() const {
    const Rect range = Range();
    const Vec2 travelled = range.Max() - _content->AnchoredPosition();
    return {range.Width > 0 ? travelled.x / range.Width : 0, range.Height > 0 ? travelled.y / range.Height : 1};
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
    Canvas::ForceUpdateCanvases();
    const Rect range = Range();
    Vec2 target = _content->AnchoredPosition();
    target[axis] = range.Max()[axis] - range.Size()[axis] * position;
    _content->SetAnchoredPosition(target);
    _velocity[axis] = 0;
}

void ScrollRect::ScrollIntoView(const RectTransform& part) {
    Canvas::ForceUpdateCanvases();
    const RectTransform& view = Viewport();
    const Rect bounds = part.WorldBounds();
    const Vec2 below = glm::max(view.LocalRect().Min() - view.WorldToLocal(bounds.Min()), 0.0f);
    const Vec2 above = glm::max(view.WorldToLocal(bounds.Max()) - view.LocalRect().Max(), 0.0f);
    MoveTo(Clamped(_content->AnchoredPosition() + below - above));
    StopMovement();
}

// A drag across its direction is left to a scroll view around it.
bool ScrollRect::AcceptsDrag(const PointerEvent& event) const {
    const Vec2 travel = glm::abs(event.Position - event.PressPosition);
    return _scrolls[travel.x > travel.y ? Horizontal : Vertical] ||
           !FindPointerHandler<DragHandler>(GetObject().Parent());
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    _drag = {event.Id, _content->AnchoredPosition() - Viewport().WorldToLocal(event.Position - event.Delta)};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!_drag || _drag->Pointer != event.Id) return;
    const Vec2 wanted = Viewport().WorldToLocal(event.Position) + _drag->Grip, allowed = Clamped(wanted);
    MoveTo(_movement == MovementType::Elastic ? allowed + Stretch(wanted - allowed, Viewport().Size()) : allowed);
}

void ScrollRect::OnEndDrag(const PointerEvent& event) {
    if (_drag && _drag->Pointer == event.Id) _drag.reset();
    if (!_inertia) StopMovement();
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    const Vec2 notches = _scrolls[Vertical] ? -event.Wheel : Vec2(event.Wheel.y - event.Wheel.x, 0);
    MoveTo(Clamped(_content->AnchoredPosition() + notches * _wheelStep));
    StopMovement();
}

void ScrollRect::OnDisable() {
    _drag.reset();
    StopMovement();
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!_content || seconds <= 0) return;
    if (_drag) {
        const Vec2 speed = (_content->AnchoredPosition() - _lastPosition) / seconds;
        _velocity = Lerp(_velocity, speed, seconds * VelocityResponse);
    } else {
        // The ends must not be judged by a size that the content is about to outgrow.
        Layout::RebuildDirty();
        Coast(seconds);
    }
    const Vec2 position = _content->AnchoredPosition();
    if (std::exchange(_lastPosition, position) != position) OnValueChanged.Raise(NormalizedPosition());
}

Rect ScrollRect::Range() const {
    const Rect view = Viewport().LocalRect();
    const Vec2 size = glm::max(_content->Size() * Vec2(_content->LocalScale()), view.Size());
    const Vec2 corner = Vec2(_content->LocalPosition()) - size * _content->Pivot();
    const Vec2 highest = _content->AnchoredPosition() + view.Min() - corner;
    return Rect::Between(highest - (size - view.Size()), highest);
}

Vec2 ScrollRect::Clamped(Vec2 position) const {
    const Rect range = Range();
    return _movement == MovementType::Unrestricted ? position : glm::clamp(position, range.Min(), range.Max());
}

void ScrollRect::MoveTo(Vec2 position) {
    const glm::bvec2 scrolls(_scrolls[Horizontal], _scrolls[Vertical]);
    _content->SetAnchoredPosition(glm::mix(_content->AnchoredPosition(), position, scrolls));
}

void ScrollRect::Coast(float seconds) {
    Vec2 position = _content->AnchoredPosition();
    const Vec2 rest = Clamped(position);
    if (_velocity == Vec2() && Length(position - rest) < 0.01f) return;
    for (const Axis axis : {Horizontal, Vertical}) {
        float& speed = _velocity[axis];
        const float excess = position[axis] - rest[axis];
        if (std::abs(excess) > SettledDistance && _movement == MovementType::Elastic) {
            // A critically damped spring, solved exactly so that a long frame cannot upset it.
            const float rate = 2 / _elasticity, push = (speed + rate * excess) * seconds,
                        decay = std::exp(-rate * seconds);
            position[axis] = rest[axis] + (excess + push) * decay;
            speed = (speed - rate * push) * decay;
            if (std::abs(position[axis] - rest[axis]) <= SettledDistance) speed = 0;
        } else {
            speed = std::abs(speed) < SlowestSpeed ? 0 : speed * std::pow(_decelerationRate, seconds);
            position[axis] = rest[axis] + speed * seconds;
        }
    }
    if (_movement == MovementType::Clamped) {
        _velocity *= Vec2(glm::equal(position, Clamped(position)));
        position = Clamped(position);
    }
    MoveTo(position);
}

void ScrollEdgeFade::Describe(Fields& fields) {
    fields("scrollRect", _scrollRect).Required();
    fields("start", _start);
    fields("end", _end);
}

bool ScrollEdgeFade::Shows(bool end) const {
    const Ref<Graphic>& shade = end ? _end : _start;
    return shade && shade->IsActiveAndEnabled() && shade->GetColor().A > ClearShade;
}

// How much of the way there is still to go to that end, as a share of the whole: none while all the content fits.
float ScrollEdgeFade::Shade(bool end) const {
    const Axis axis = Along();
    if (_scrollRect->GetContent().Size()[axis] <= _scrollRect->Viewport().Size()[axis]) return 0;
    // A row's position runs from its left, a column's from its bottom; the start is the top.
    const float position = _scrollRect->NormalizedPosition()[axis];
    const float left = (end == (axis == Horizontal)) ? 1 - position : position;
    return std::clamp(left / ShadingShare, 0.0f, 1.0f);
}

void ScrollEdgeFade::Update() {
    if (_start) _start->SetAlpha(Shade(false));
    if (_end) _end->SetAlpha(Shade(true));
}

} // namespace dravelund::engine
