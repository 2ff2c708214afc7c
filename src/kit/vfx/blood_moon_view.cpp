/*
 * Scales a moon image up and down along an easing curve while a separate routine keeps rotating
 * it. Appear activates the object before it starts the animation, the growth and the turning;
 * Disappear starts only the shrinking. Awake sets the scale to zero, so the image has no size
 * until it grows.
 */
#include "kit/vfx/blood_moon_view.h"

#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "kit/animation/image_sheet_animator.h"

namespace dravelund {
namespace {

constexpr float GrowDuration = 3, ShrinkDuration = 2;
constexpr float DegreesPerSecond = 5;

} // namespace

void BloodMoonView::Describe(Fields& fields) {
    fields("image", _image).Required();
    fields("bloodMoonMonoSheetAnimator", _bloodMoonMonoSheetAnimator).Required();
    fields("bloodMoonSheetAnimation", _bloodMoonSheetAnimation).Required();
}

void BloodMoonView::Awake() {
    _image->SetLocalScale(0);
}

void BloodMoonView::Appear() {
    GetObject().SetActive(true);
    _bloodMoonMonoSheetAnimator->Play(_bloodMoonSheetAnimation);
    StartRoutine(Grow(GrowDuration, false));
    StartRoutine(Turn());
}

void BloodMoonView::Disappear() {
    StartRoutine(Grow(ShrinkDuration, true));
}

Routine BloodMoonView::Grow(float duration, bool shrinks) {
    // The callback captures this copy and not the view, so it reads none of the view's members.
    const Ref<Transform> image = _image;
    const auto scale = [image](float t) { image->SetLocalScale(EasingFunctions::DefaultEasing(t)); };
    if (shrinks)
        co_await TweenExtensions::ReverseProgress(duration, scale);
    else
        co_await TweenExtensions::Progress(duration, scale);
}

// Has no end of its own. At 5 degrees a second a full turn takes 72 seconds, whatever the frame
// rate.
Routine BloodMoonView::Turn() {
    for (;; co_await NextFrame())
        _image->SetLocalAngle(_image->LocalAngle() + DegreesPerSecond * Time::Delta() * Deg2Rad);
}

} // namespace dravelund
