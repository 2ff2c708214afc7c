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
    const Vec2 min(_left ? low.x : 0, _bottom ? low.y : 0), max(_right ? high.x : 1, _top ? high.y : 1);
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
    UpdateUnsafeAreaFiller();
}

void UnsafeAreaFiller::UpdateUnsafeAreaFiller() {
    const RectTransform& safe = _safeArea->FittedRect();
    const Vec2 span = safe.AnchorMax() - safe.AnchorMin();
    if (span.x <= 0 || span.y <= 0) return;
    const Vec2 whole = safe.Size() / span;
    const Vec2 low = safe.AnchorMin() * whole, high = (1.0f - safe.AnchorMax()) * whole;
    _topRectTransform->SetOffsetMin({_topRectTransform->OffsetMin().x, -high.y});
    _bottomRectTransform->SetOffsetMax({_bottomRectTransform->OffsetMax().x, low.y});
    _leftRectTransform->SetOffsetMax({low.x, _leftRectTransform->OffsetMax().y});
    _rightRectTransform->SetOffsetMin({-high.x, _rightRectTransform->OffsetMin().y});
}

} // namespace dravelund
