/*
 * Passes the tracker's orientation on to a set of backers as a portrait or landscape layout, then
 * updates the canvases if asked to. Starting, a turn of the screen and a forced update all go
 * through UpdateScreenOrientation.
 */
#include "shell/widgets/orientation/ui_orientation_controller.h"

#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "shell/widgets/orientation/orientation_tracker.h"

namespace dravelund {

void UIOrientationController::Describe(Fields& fields) {
    fields("forceUpdateCanvas", _forceUpdateCanvas);
    fields("uiBakers", _uiBakers);
}

void UIOrientationController::Start() {
    _orientationTracker = &OrientationTracker::GetInstance();
    _orientationTracker->OrientationChangedEvent.Subscribe(this, &UIOrientationController::UpdateScreenOrientation);
    ForceUpdate();
}

void UIOrientationController::ForceUpdate() {
    // This may be called before Start has fetched the tracker.
    if (!_orientationTracker) _orientationTracker = &OrientationTracker::GetInstance();
    UpdateScreenOrientation(_orientationTracker->ScreenOrientation());
}

void UIOrientationController::UpdateScreenOrientation(ScreenOrientation orientation) {
    using enum ScreenOrientation;
    // An orientation that is none of these four switches no backer.
    if (orientation == Portrait || orientation == PortraitUpsideDown) SetPortrait();
    if (orientation == LandscapeLeft || orientation == LandscapeRight) SetLandscape();
    if (_forceUpdateCanvas) Canvas::ForceUpdateCanvases();
}

std::vector<Ref<BaseUIBacker>> UIOrientationController::FindOrientationBackers() const {
    return GetObject().GetComponentsInChildren<BaseUIBacker>(true);
}

void UIOrientationController::ForEachBacker(void (BaseUIBacker::*operation)()) {
    // The conditional yields a copy of the list, so an operation may change _uiBakers without
    // upsetting the loop. Empty references are skipped.
    for (const Ref<BaseUIBacker>& backer : _uiBakers.empty() ? FindOrientationBackers() : _uiBakers)
        if (backer) std::invoke(operation, *backer);
}

} // namespace dravelund
