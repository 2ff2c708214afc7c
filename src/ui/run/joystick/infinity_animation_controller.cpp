/*
 * Shows one of two joystick hints, or neither. Each start and stop goes through Play, which takes
 * the animator's parameter and the path image to show, with a null image meaning stop.
 */
#include "ui/run/joystick/infinity_animation_controller.h"

#include "engine/input/input.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/timeline/animator.h"
#include "engine/ui/image.h"

namespace dravelund {

void InfinityAnimationController::Describe(Fields& fields) {
    fields("animator", _animator).Required();
    fields("infinityImage", _infinityImage).Required();
    fields("lineImage", _lineImage).Required();
    fields("handleRectTransform", _handleRectTransform).Required();
    fields("dashKeyHint", _dashKeyHint);
}

void InfinityAnimationController::StartTutorAnimation() {
    Play(_tutorAnimationId, _infinityImage);
}

void InfinityAnimationController::StopTutorialAnimation() {
    Play(_tutorAnimationId, nullptr);
}

void InfinityAnimationController::StartDashTutorialAnimation() {
    Play(_dashTutorialId, _lineImage);
}

void InfinityAnimationController::StopDashTutorialAnimation() {
    Play(_dashTutorialId, nullptr);
}

Vec2 InfinityAnimationController::HandleRectPosition() const {
    return _handleRectTransform->Position2D();
}

// Without a path to show, it stops.
void InfinityAnimationController::Play(const std::string& parameter, const Ref<Image>& path) {
    GetObject().SetActive(bool(path));
    // Both images are required, so a null path equals neither and a stop turns both off.
    _infinityImage->SetEnabled(path == _infinityImage);
    _lineImage->SetEnabled(path == _lineImage);
    // A player whose last press was the mouse's has the keyboard too.
    if (_dashKeyHint) _dashKeyHint->SetActive(path == _lineImage && !Input::TouchSupported());
    // Only the named parameter is written. The other hint's switch keeps its value, so stop one
    // hint by its own method before starting the other.
    _animator->SetBool(parameter, bool(path));
}

} // namespace dravelund
