/*
 * Turns the screen's safe area into anchors for one rectangle and sizes four filler strips to
 * cover the margins that this leaves. A check raises its event last, after the anchors are set and
 * the canvases updated. The fillers answer by reading those anchors back, so a side that is
 * switched off gets no margin.
 */
#include "shell/widgets/orientation/safe_area.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "shell/widgets/orientation/orientation_tracker.h"

namespace dravelund {

void SafeAreaController::Describe(Fields& fields) {
    fields("rectTransform", _rectTransform);
    fields("top", _top);
    fields("bottom", _bottom);
    fields("left", _left);
    fields("right", _right);
}

void SafeAreaController::Start() {
    OrientationTracker::GetInstance().OrientationChangedEarlyEvent.Subscribe(this, &SafeAreaController::Check);
}

void SafeAreaController::Check() {
    const Vec2 screen = Screen::Size();
    if (screen.x < 1 || screen.y < 1) return;
    const Rect safe = Screen::SafeArea();
    const Vec2 low = safe.Min() / screen, high = (safe.Min() + safe.Size()) / screen;
    // Anchors are fractions of the parent, and a side that is switched off keeps the parent's own
    // edge. On a screen 2000 high with a safe area from 100 to 1900, y runs from 0.05 to 0.95, or
    // from 0 to 0.95 without the bottom.
    const Vec2 min(_left ? low.x : 0, _bottom ? low.y : 0), max(_right ? high.x : 1, _top ? high.y : 1);
    // A negative fraction leaves the earlier anchors in place, but the event is still raised.
    if (std::min({min.x, min.y, max.x, max.y}) >= 0) FittedRect().SetAnchors(min, max);
    Canvas::ForceUpdateCanvases();
    OnUpdateSafeAreaEvent.Raise();
}

void UnsafeAreaFiller::Describe(Fields& fields) {
    fields("safeArea", _safeArea).Required();
    fields("top", _topRectTransform).Required();
    fields("bottom", _bottomRectTransform).Required();
    fields("left", _leftRectTransform).Required();
    fields("right", _rightRectTransform).Required();
}

void UnsafeAreaFiller::Start() {
    _safeArea->OnUpdateSafeAreaEvent.Subscribe(this, &UnsafeAreaFiller::UpdateUnsafeAreaFiller);
    // The controller's first check may have come before this subscription, so the fillers are set
    // once here.
    UpdateUnsafeAreaFiller();
}

void UnsafeAreaFiller::UpdateUnsafeAreaFiller() {
    // The four getters dereference WholeArea() without looking, so nothing may call them while it
    // is empty.
    if (!WholeArea()) return;
    SetTopRectTransformOffset(GetTopOffset());
    SetBottomRectTransformOffset(GetBottomOffset());
    SetLeftRectTransformOffset(GetLeftOffset());
    SetRightRectTransformOffset(GetRightOffset());
}

std::optional<Vec2> UnsafeAreaFiller::WholeArea() const {
    const RectTransform& safe = _safeArea->FittedRect();
    const Vec2 span = safe.AnchorMax() - safe.AnchorMin();
    if (span.x <= 0 || span.y <= 0) return std::nullopt;
    // Works back from the fitted part: 1800 units over a span of 0.9 make a parent of 2000, and a
    // top anchor of 0.95 then leaves a margin of 100. It holds while the rectangle has no offsets
    // from its anchors.
    return safe.Size() / span;
}

float UnsafeAreaFiller::GetTopOffset() const {
    return (1 - _safeArea->FittedRect().AnchorMax().y) * WholeArea()->y;
}
float UnsafeAreaFiller::GetBottomOffset() const {
    return _safeArea->FittedRect().AnchorMin().y * WholeArea()->y;
}
float UnsafeAreaFiller::GetLeftOffset() const {
    return _safeArea->FittedRect().AnchorMin().x * WholeArea()->x;
}
float UnsafeAreaFiller::GetRightOffset() const {
    return (1 - _safeArea->FittedRect().AnchorMax().x) * WholeArea()->x;
}

void UnsafeAreaFiller::SetTopRectTransformOffset(float offset) const {
    // The inner edge lies below the top anchor, so a margin of 100 becomes an offset of -100. The
    // right filler is negated likewise.
    _topRectTransform->SetOffsetMin({_topRectTransform->OffsetMin().x, -offset});
}
void UnsafeAreaFiller::SetBottomRectTransformOffset(float offset) const {
    _bottomRectTransform->SetOffsetMax({_bottomRectTransform->OffsetMax().x, offset});
}
void UnsafeAreaFiller::SetLeftRectTransformOffset(float offset) const {
    _leftRectTransform->SetOffsetMax({offset, _leftRectTransform->OffsetMax().y});
}
void UnsafeAreaFiller::SetRightRectTransformOffset(float offset) const {
    _rightRectTransform->SetOffsetMin({-offset, _rightRectTransform->OffsetMin().y});
}

} // namespace dravelund
