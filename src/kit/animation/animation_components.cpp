/*
 * Steps one player through the frames of a sheet animation, by gathering time until the next frame
 * is due.
 */
#include "kit/animation/animation_components.h"

namespace dravelund {

bool SheetAnimationComponent::SwitchCurrentAnimation(const SheetAnimation& animation) {
    if (&animation == _currentAnimation) return false;
    _currentAnimation = &animation;
    CurrentFrame = 0;
    // A rate of 8 makes 0.125 seconds a frame, and the full sum lets the first Advance step at
    // once.
    _deltaTimeSum = FrameRate = 1 / animation.FrameRate;
    return true;
}

AssetRef<Sprite> SheetAnimationComponent::GetNextFrame() {
    if (!_currentAnimation) return nullptr;
    // The surplus is dropped, so one Advance steps one frame at most.
    _deltaTimeSum = 0;
    const int frameCount = static_cast<int>(_currentAnimation->Frames.size());
    // Past the last of 4 frames, a loop goes to 0 and the others stay at 3.
    if (++CurrentFrame >= frameCount) CurrentFrame = _currentAnimation->Loop ? 0 : frameCount - 1;
    return CurrentFrameAsSprite();
}

AssetRef<Sprite> SheetAnimationComponent::CurrentFrameAsSprite() const {
    return _currentAnimation ? _currentAnimation->Frames.at(CurrentFrame) : nullptr;
}

AssetRef<Sprite> SheetAnimationComponent::Advance(float seconds) {
    if (IsPaused) return nullptr;
    IncreaseDeltaTimeSum(seconds);
    return CanShowNextFrame() ? GetNextFrame() : nullptr;
}

void SheetAnimationComponent::Restart() {
    CurrentFrame = 0;
    IsPaused = false;
}

} // namespace dravelund
