#pragma once

#include "engine/base/color.h"
#include "engine/routines/routine.h"
#include "engine/ui/image.h"

namespace dravelund {

class ImageSheetAnimator;
class SheetAnimationSo;

enum class EyeAnimationStateEnum { Pause, Idle, Sleep, Close, Open, Blink, Left, Right, LeftBack, RightBack };

struct AnimationSequence {
    void Describe(Fields& fields);

    std::string Name; // For whoever writes them.
    std::vector<EyeAnimationStateEnum> Sequence;
};

// The eye of true sight, alive wherever it is shown: it wakes a while after it appears, with a flare of light the
// first time only, then hovers and looks about at random for as long as it is active.
class EyeOfTrueSightAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    void WakeUp(float delay);
    // Throws for a state without one.
    AssetRef<SheetAnimationSo> AnimationOf(EyeAnimationStateEnum state) const;
    Routine PlaySequence(AnimationSequence sequence) const;

private:
    void OnEnable() override;
    Routine WakeUpRoutine(float delay);
    Routine GodRays();
    Routine FadeInBackRays();
    Routine Levitate();
    Routine PlayRandom();
    bool HasAStep() const;

    Ref<ImageSheetAnimator> _animator;
    float _pauseDelay = 0.5f, _pauseDiv = 0.1f;
    std::vector<AnimationSequence> _sequences;
    AnimationSequence _idleSequence, _wakeUpSequence;
    AssetRef<SheetAnimationSo> _idleAnimation, _sleepAnimation, _closeAnimation, _openAnimation, _blinkAnimation,
        _leftAnimation, _leftBackAnimation, _rightAnimation, _rightBackAnimation;
    Ref<Image> _godRaysFront, _godRaysBack;
    Color _godRaysFrontStartColor = Color::White;
    float _godRaysFrontDelay = 0, _godRaysFrontDuration = 1, _godRaysFrontTargetScale = 1;
    Ref<Transform> _levitationRoot;
    float _levitationHeight = 0, _levitationInterval = 1;
    bool _didWakeUp = false;
};

} // namespace dravelund
