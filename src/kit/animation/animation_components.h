#pragma once

#include "kit/animation/sheet_animation.h"

namespace dravelund {

// Where a player of a sheet animation has got to. The game world steps those of its entities; a screen keeps one of its
// own and steps it with Advance.
class SheetAnimationComponent {
public:
    // False, and nothing changes, when it is the current one. It shows nothing itself: the first advance gives frame 1.
    bool SwitchCurrentAnimation(const SheetAnimation& animation);
    // Null before the first switch.
    const SheetAnimation* CurrentAnimation() const { return _currentAnimation; }

    // Both are empty while there is no animation.
    AssetRef<Sprite> GetNextFrame();
    AssetRef<Sprite> CurrentFrameAsSprite() const;

    void IncreaseDeltaTimeSum(float seconds) { _deltaTimeSum += seconds; }
    bool CanShowNextFrame() const { return _currentAnimation && _deltaTimeSum >= FrameRate; }
    // Lets time pass, unless paused. Gives the next frame when that is due, and else nothing.
    AssetRef<Sprite> Advance(float seconds);

    void Restart();

    int CurrentFrame = 0;
    bool IsPaused = false;
    // On the run clock: when the game world may show the next frame.
    float NextTime = 0;
    // Seconds for each frame.
    float FrameRate = 0;

private:
    const SheetAnimation* _currentAnimation = nullptr;
    float _deltaTimeSum = 0;
};

inline namespace SheetAnimationComponentExtensions {

inline bool SwitchCurrentAnimation(SheetAnimationComponent& component, AssetRef<SheetAnimationSo> asset) {
    return component.SwitchCurrentAnimation(asset->Animation());
}

} // namespace SheetAnimationComponentExtensions

// Has a character idle or move by its velocity. Whoever plays something else on it turns this off meanwhile.
struct CharacterAnimatorComponent {
    AssetRef<CharacterAnimations> Animations;
    bool IsMoving = false;
    bool Enabled = true;
};

// What the character plays in place of its own animations during a massacre.
struct MassacreAnimatorComponents {
    AssetRef<CharacterAnimations> Animations;
};

// What the character's corpse plays, and for how many seconds it lies.
struct DeathAnimationComponent {
    AssetRef<SheetAnimationSo> DeathAnimation;
    float CorpseLifetime = 0;
};

} // namespace dravelund
