/*
 * Shows a sheet animation on an image from a routine that steps a player of its own by the frame
 * time.
 */
#include "kit/animation/image_sheet_animator.h"

#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "kit/animation/animation_components.h"

namespace dravelund {

void ImageSheetAnimator::Describe(Fields& fields) {
    fields("image", _image);
    fields("startAnimation", _startAnimation);
    fields("animations", _animations);
    fields.Check([this] { return _startAnimation.empty() || _animations.Contains(_startAnimation); },
                 "startAnimation is not among the animations");
}

void ImageSheetAnimator::OnEnable() {
    if (!_startAnimation.empty()) Play(_animations.At(_startAnimation));
}

void ImageSheetAnimator::Play(AssetRef<SheetAnimationSo> animation, float speed) {
    // Ends the former routine, or both would set the image.
    Stop();
    _routine = StartRoutine(Animate(animation, speed));
}

Routine ImageSheetAnimator::Animate(AssetRef<SheetAnimationSo> animation, float speed) {
    SheetAnimationComponent sheet;
    SwitchCurrentAnimation(sheet, animation);
    while (true) {
        co_await NextFrame();
        // An empty frame means that none is due, and the image keeps its sprite. At speed 2, a
        // rate of 10 steps about every 0.05 seconds.
        if (const AssetRef<Sprite> frame = sheet.Advance(Time::Delta() * speed)) SetSprite(frame);
    }
}

} // namespace dravelund
