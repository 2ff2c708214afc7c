/*
 * Animates an eye that wakes after a delay, plays its wake-up sequence, then looks about for ever
 * while bobbing up and down. A sequence is a list of states: PlaySequence walks it, waiting out
 * pauses and turning the other states into sheet animations through AnimationOf. The first waking
 * also sets off a burst of light that runs alongside. WakeUp is the way in and stops whatever was
 * running, so one set of routines drives the animator at a time.
 */
#include "ui/menu/offers/eye_of_true_sight_animation.h"

#include "core/utils/easing.h"
#include "core/utils/sampling.h"
#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/scene/template.h"
#include "kit/animation/image_sheet_animator.h"
#include "kit/animation/sheet_animation.h"

#include <algorithm>

namespace dravelund {

// An empty sequence is allowed and simply plays nothing, so single sequences go unchecked here.
void AnimationSequence::Describe(Fields& fields) {
    fields("name", Name);
    fields("sequence", Sequence);
}

void EyeOfTrueSightAnimation::Describe(Fields& fields) {
    fields("animator", _animator).Required();
    fields("pauseDelay", _pauseDelay).AtLeast(0);
    fields("pauseDiv", _pauseDiv).AtLeast(0);
    fields("sequences", _sequences).NotEmpty();
    fields("idleSequence", _idleSequence);
    fields("wakeUpSequence", _wakeUpSequence);
    fields("idleAnimation", _idleAnimation).Required();
    fields("sleepAnimation", _sleepAnimation).Required();
    fields("closeAnimation", _closeAnimation).Required();
    fields("openAnimation", _openAnimation).Required();
    fields("blinkAnimation", _blinkAnimation).Required();
    fields("leftAnimation", _leftAnimation).Required();
    fields("leftBackAnimation", _leftBackAnimation).Required();
    fields("rightAnimation", _rightAnimation).Required();
    fields("rightBackAnimation", _rightBackAnimation).Required();
    fields("godRaysFront", _godRaysFront).Required();
    fields("godRaysBack", _godRaysBack).Required();
    fields("godRaysFrontStartColor", _godRaysFrontStartColor);
    fields("godRaysFrontDelay", _godRaysFrontDelay).AtLeast(0);
    fields("godRaysFrontDuration", _godRaysFrontDuration).AtLeast(0);
    fields("godRaysFrontTargetScale", _godRaysFrontTargetScale);
    fields("levitationRoot", _levitationRoot).Required();
    fields("levitationHeight", _levitationHeight);
    fields("levitationInterval", _levitationInterval).AtLeast(0);
    // Otherwise the gaze would pick empty sequences for ever without yielding a frame.
    fields.Check([this] { return HasAStep(); }, "the eye needs a sequence with at least one step");
}

// One step anywhere in the idle or the random sequences is enough, as PlayRandom keeps drawing
// until it meets it. The wake-up sequence does not count, because the endless loop never plays it.
bool EyeOfTrueSightAnimation::HasAStep() const {
    return !_idleSequence.Sequence.empty() || std::ranges::any_of(_sequences, [](const AnimationSequence& sequence) {
        return !sequence.Sequence.empty();
    });
}

void EyeOfTrueSightAnimation::OnEnable() {
    WakeUp(2);
}

void EyeOfTrueSightAnimation::WakeUp(float delay) {
    // Without this, a second waking would leave two gaze loops and two bobbing loops fighting over
    // the same eye.
    StopAllRoutines();
    StartRoutine(WakeUpRoutine(delay));
}

Routine EyeOfTrueSightAnimation::WakeUpRoutine(float delay) {
    co_await WaitForSeconds(delay);
    // The rays belong to the first waking only. The mark is set after the delay, so a call that
    // restarts the wait does not use them up.
    if (!_didWakeUp) StartRoutine(GodRays());
    _didWakeUp = true;
    co_await PlaySequence(_wakeUpSequence);
    // Bobbing is started, not awaited, because neither it nor PlayRandom ever finishes; awaiting
    // it would keep the gaze from starting.
    StartRoutine(Levitate());
    co_await PlayRandom();
}

// Pause is listed only to cover the enum, since PlaySequence deals with it before asking for an
// animation. A value outside the enum throws.
AssetRef<SheetAnimationSo> EyeOfTrueSightAnimation::AnimationOf(EyeAnimationStateEnum state) const {
    switch (state) {
    case EyeAnimationStateEnum::Pause:
    case EyeAnimationStateEnum::Idle: return _idleAnimation;
    case EyeAnimationStateEnum::Sleep: return _sleepAnimation;
    case EyeAnimationStateEnum::Close: return _closeAnimation;
    case EyeAnimationStateEnum::Open: return _openAnimation;
    case EyeAnimationStateEnum::Blink: return _blinkAnimation;
    case EyeAnimationStateEnum::Left: return _leftAnimation;
    case EyeAnimationStateEnum::Right: return _rightAnimation;
    case EyeAnimationStateEnum::LeftBack: return _leftBackAnimation;
    case EyeAnimationStateEnum::RightBack: return _rightBackAnimation;
    }
    throw Error("Argument out of range: state {0}", static_cast<int>(state));
}

// The sequence is taken by value, so the routine owns its copy across the waits.
Routine EyeOfTrueSightAnimation::PlaySequence(AnimationSequence sequence) const {
    for (const EyeAnimationStateEnum state : sequence.Sequence) {
        // A pause only waits; the animator keeps the sheet it was last given.
        if (state == EyeAnimationStateEnum::Pause) {
            // One tenth shorter now and then, never longer.
            co_await WaitForSeconds(_pauseDelay + _pauseDiv * static_cast<float>(Random::Range(-1, 1)));
            continue;
        }
        const AssetRef<SheetAnimationSo> animation = AnimationOf(state);
        _animator->Play(animation);
        // Play does not hold the routine up, so the sheet's duration is waited out before the next
        // state replaces it.
        co_await WaitForSeconds(animation->Animation().Duration());
    }
}

Routine EyeOfTrueSightAnimation::PlayRandom() {
    while (true) {
        // The idle sequence takes half the draws by itself; the others share the remaining half,
        // however many there are.
        if (Random::Value() < 0.5f)
            co_await PlaySequence(_idleSequence);
        else
            co_await PlaySequence(SampleOne(_sequences));
    }
}

// The front rays swell from nothing while fading out and are then switched off; the back rays fade
// in alongside and stay on.
Routine EyeOfTrueSightAnimation::GodRays() {
    co_await WaitForSeconds(_godRaysFrontDelay);
    _godRaysBack->GetObject().SetActive(true);
    _godRaysFront->GetObject().SetActive(true);
    _godRaysFront->GetTransform().SetLocalScale(0);
    StartRoutine(FadeInBackRays());
    const Color start = _godRaysFrontStartColor, end = start.WithAlpha(0);
    co_await TweenExtensions::Progress(_godRaysFrontDuration, [this, start, end](float p) {
        // The clamp keeps an easing that overshoots from pushing colour or scale past their ends.
        // At q = 0.5 with a target scale of 2, the rays stand at scale 1 with half their starting
        // alpha.
        const float q = Clamp01(EasingFunctions::DefaultEasing(p));
        _godRaysFront->SetColor(Lerp(start, end, q));
        _godRaysFront->GetTransform().SetLocalScale(Vec3(_godRaysFrontTargetScale * q));
    });
    _godRaysFront->GetObject().SetActive(false);
}

Routine EyeOfTrueSightAnimation::FadeInBackRays() {
    // Read once, before the fade: multiplying the current colour on each step would compound and
    // never climb back to the full value.
    const Color color = _godRaysBack->GetColor();
    co_await TweenExtensions::Progress(2, [this, color](float p) { _godRaysBack->SetColor(color * Clamp01(p)); });
}

Routine EyeOfTrueSightAnimation::Levitate() {
    // The bottom is read once because the routine moves this same transform; reading it on every
    // step would add the rise to itself. With a height of 10, p = 0.5 puts the eye about 4.8 above
    // the bottom.
    const Vec3 bottom = _levitationRoot->LocalPosition(), top = bottom + Vec3(0, _levitationHeight, 0);
    const auto place = [this, bottom, top](float p) {
        _levitationRoot->SetLocalPosition(LerpUnclamped(bottom, top, Clamp(std::sin(p), 0.f, 1.f)));
    };
    while (true) {
        co_await TweenExtensions::Progress(_levitationInterval, place);
        co_await TweenExtensions::ReverseProgress(_levitationInterval, place);
    }
}

} // namespace dravelund
