/*
 * Plays the effects that events set off: vertigo, the dark matrix with its camera zoom, the loss
 * and return of colour with slowed time, and the ripple that dims the screen. Each is a coroutine
 * that tweens material values and switches its renderer pass around them. The vertigo and
 * black-and-white routines read their starting values back from the material, so one that takes
 * over from another carries on without a jump. Passes go off only after the tween has brought the
 * look back, or close to it.
 */
#include "kit/post_processing/screen_effects.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/utils/easing.h"
#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "kit/camera/camera_controller.h"
#include "shell/widgets/orientation/orientation_tracker.h"

#include <cmath>

namespace dravelund {
namespace {

// The material keeps its angle in radians while the routines count in degrees; Angle and SetAngle
// convert between the two.
constexpr float Radians = 0.017453292f;
constexpr float Degrees = 57.29578f;

// The shortest signed turn that brings an angle back to 0, in degrees.
float TurnHome(float degrees) {
    // fmod keeps the sign of its first argument, so 360 is added and the remainder taken again to
    // land in 0 to 360. From 270 degrees this gives 90, a turn on to 360; from 90 it gives 270,
    // which becomes -90.
    const float forward = std::fmod(std::fmod(-degrees, 360.f) + 360.f, 360.f);
    return forward > 180 ? forward - 360 : forward;
}

} // namespace

void VertigoPostProcessingEffectController::Describe(Fields& fields) {
    _look.Describe(fields);
    fields("hitBuildUpDuration", _hitBuildUpDuration).AtLeast(0);
    fields("hitAngleOffset", _hitAngleOffset);
    fields("hitTargetScale", _hitTargetScale);
    fields("hitTargetMixPower", _hitTargetMixPower);
    fields("contTargetPower", _contTargetPower);
    fields("contRotationSpeed", _contRotationSpeed);
    fields("contBuildUpDuration", _contBuildUpDuration).AtLeast(0);
    fields("contTargetScale", _contTargetScale);
    fields("recoveryDuration", _recoveryDuration).AtLeast(0);
}

void VertigoPostProcessingEffectController::OnEnable() {
    SetMix(0);
    _look.SwitchFeature(FeatureName, false);
}

// Made on first use, so a vertigo can start without any earlier set-up call. Hit, Continuous and
// Recover are all started through this one holder.
ExCoroutine& VertigoPostProcessingEffectController::Holder() {
    if (!_routine) _routine.emplace(this);
    return *_routine;
}

void VertigoPostProcessingEffectController::StartHitEffect(float hitDirection) {
    const float angle = Random::Range(0.9f, 1.1f);
    const float scale = Random::Range(0.9f, 1.1f);
    const float mix = Random::Range(0.9f, 1.1f);
    // The sign of hitDirection sets the way of the turn and its size the amount: an offset of 20
    // degrees and a direction of -0.5 give between -9 and -11.
    Holder().Start(Hit(_hitAngleOffset * angle * hitDirection, _hitTargetScale * scale, _hitTargetMixPower * mix));
}

void VertigoPostProcessingEffectController::StartContinuousEffect() {
    Holder().Start(Continuous());
}

void VertigoPostProcessingEffectController::StopContinuousEffect() {
    Holder().Start(Recover());
}

// The angle offset is added to the present angle, while scale and mix head for fixed targets: from
// 10 degrees, an offset of 20 ends at 30.
Routine VertigoPostProcessingEffectController::Hit(float angleOffset, Vec2 targetScale, float targetMix) {
    _look.SwitchFeature(FeatureName, true);
    const float angle = Angle(), mix = Mix();
    const Vec2 scale = _look.GetScale();
    co_await TweenExtensions::Progress(_hitBuildUpDuration, [=, this](float progress) {
        const float eased = EasingFunctions::DefaultEasing(progress);
        SetAngle(angle + angleOffset * eased);
        _look.SetScale(scale + (targetScale - scale) * Clamp01(eased));
        SetMix(mix + (targetMix - mix) * eased);
    });
    co_await Recover();
}

Routine VertigoPostProcessingEffectController::Continuous() {
    _look.SwitchFeature(FeatureName, true);
    const float mix = Mix();
    const Vec2 scale = _look.GetScale();
    // Shared pointers, because the lambda holds constant copies of what it captures; through them
    // the loop below goes on from the angle and speed that the tween reached.
    auto angle = std::make_shared<float>(Angle());
    auto speed = std::make_shared<float>(0.f);
    co_await TweenExtensions::Progress(_contBuildUpDuration, [=, this](float progress) {
        const float eased = EasingFunctions::DefaultEasing(progress);
        *speed = eased * _contRotationSpeed;
        *angle += *speed * Time::Delta();
        SetAngle(*angle);
        SetMix(mix + (_contTargetPower - mix) * eased);
        _look.SetScale(scale + (_contTargetScale - scale) * Clamp01(eased));
    });
    // Turning at the reached speed is limited to ten seconds, after which the recovery follows
    // even if no stop event comes.
    for (float turning = 0; turning < 10; turning += Time::Delta()) {
        co_await TimeTracker::CoroutineYield();
        *angle += *speed * Time::Delta();
        SetAngle(*angle);
    }
    co_await Recover();
}

// Turns home by the shorter way, so the angle may end on a whole turn such as 360 instead of 0,
// which looks the same. The pass is switched off last, once scale and mix are neutral.
Routine VertigoPostProcessingEffectController::Recover() {
    const float angle = Angle(), mix = Mix(), turn = TurnHome(angle);
    const Vec2 scale = _look.GetScale();
    co_await TweenExtensions::Progress(_recoveryDuration, [=, this](float progress) {
        const float clamped = Clamp01(progress);
        SetAngle(angle + clamped * turn);
        _look.SetScale(scale + (Vec2(1, 1) - scale) * clamped);
        SetMix(mix * (1 - progress));
    });
    _look.SwitchFeature(FeatureName, false);
}

float VertigoPostProcessingEffectController::Angle() const {
    return _look.GetFloat("_Angle") * Degrees;
}

void VertigoPostProcessingEffectController::SetAngle(float degrees) const {
    _look.SetFloat("_Angle", degrees * Radians);
}

void BlackMatrixPostProcessingEffectController::Describe(Fields& fields) {
    _look.Describe(fields);
    fields("scale", _scale);
    fields("darkness", _darkness);
    fields("cameraZoom", _cameraZoom).Positive();
}

void BlackMatrixPostProcessingEffectController::ShowEffect(float upDuration, float downDuration) {
    StartRoutine(Show(upDuration, downDuration));
}

Routine BlackMatrixPostProcessingEffectController::Show(float upDuration, float downDuration) {
    EnableEffect();
    CameraController& camera = CameraController::GetInstance();
    // Read before zooming, as both targets are based on it: with a zoom of 5 and a _cameraZoom of
    // 0.8, the camera goes to 4 and then back to 5.
    const float zoom = camera.GetZoom();
    camera.ZoomTo(zoom * _cameraZoom, upDuration);
    co_await Ramp(upDuration, true);
    // The camera may have gone during the ramp, so it is looked up again instead of using the
    // reference from before the wait.
    if (CameraController::Exists()) CameraController::GetInstance().ZoomTo(zoom, downDuration);
    co_await Ramp(downDuration, false);
    DisableEffect();
}

// A duration of 0 skips the loop, so nothing is divided by it. The last step falls just short of
// the end, and after the falling ramp DisableEffect hides what is left.
Routine BlackMatrixPostProcessingEffectController::Ramp(float duration, bool rising) const {
    for (float time = 0; time < duration; time += Time::Delta()) {
        const float share = rising ? time / duration : 1 - time / duration;
        SetScale(_scale * share);
        SetDarkness(_darkness * share);
        co_await TimeTracker::CoroutineYield();
    }
}

void BlackWhiteVfxController::Awake() {
    Singleton::Awake();
    _look.SwitchFeature(FeatureName, false);
    SetPower(1);
}

// Time scale is global, so it is put back here in case the revival is cut off while time is still
// slowed.
void BlackWhiteVfxController::OnDestroy() {
    SetPower(1);
    Time::SetScale(1);
    Singleton::OnDestroy();
}

void BlackWhiteVfxController::DimTo(float target, float time) {
    StartRoutine(Dim(target, time));
}

void BlackWhiteVfxController::DimOutAfterRevive() {
    StartRoutine(ReviveColour());
    StartRoutine(ReviveTime());
}

// A power of 1 is the normal picture, so the pass is dropped on arriving there; any lower target
// leaves it on to hold the look.
Routine BlackWhiteVfxController::Dim(float target, float time) {
    _look.SwitchFeature(FeatureName, true);
    const float start = _look.GetFloat("_Power");
    co_await TweenExtensions::Progress(time,
                                       [=, this](float progress) { SetPower(start + (target - start) * progress); });
    if (target >= 1) _look.SwitchFeature(FeatureName, false);
}

Routine BlackWhiteVfxController::ReviveColour() {
    _look.SwitchFeature(FeatureName, true);
    SetPower(0);
    // Rises past normal to 1.5 in the first tween and settles to 1 in the second, so the pass can
    // go off without a visible step.
    co_await TweenExtensions::Progress(2, [this](float progress) { SetPower(1.5f * progress); });
    co_await TweenExtensions::Progress(1, [this](float progress) { SetPower(1.5f - 0.5f * progress); });
    _look.SwitchFeature(FeatureName, false);
}

// The tween runs on scaled time, so the catching up lasts longer than it says.
Routine BlackWhiteVfxController::ReviveTime() {
    Time::SetScale(0.25f);
    co_await TweenExtensions::Progress(0.3f, [](float progress) { Time::SetScale(0.25f + 0.75f * progress); });
}

// Keeps Power and the material's value in step, so changes of power should go through here.
void BlackWhiteVfxController::SetPower(float power) {
    Power = power;
    _look.SetFloat("_Power", power);
}

void RippleDimController::Describe(Fields& fields) {
    _look.Describe(fields);
    fields("minValue", _minValue);
    fields("maxHorizontalValue", _maxHorizontalValue);
    fields("maxVerticalValue", _maxVerticalValue);
    fields("dimDuration", _dimDuration).AtLeast(0);
}

void RippleDimController::Start() {
    _routine.emplace(this);
    SetDim(0);
    Switch(true);
    StartRoutine(Play());
}

void RippleDimController::OnDestroy() {
    Switch(false);
    SetDim(0);
    Singleton::OnDestroy();
}

Routine RippleDimController::Play() {
    co_await WaitForSeconds(1);
    _routine->Start(Ripple());
}

// Dim and distortion grow together over _dimDuration, then the alpha fades for half a second.
// Distortion and alpha are reset a frame after the ripple pass goes off, so the reset does not
// flash on screen.
Routine RippleDimController::Ripple() {
    const auto setPower = [this](float power) { _look.SetFloat("_Distortion", 3 * power); };
    const auto setAlpha = [this](float alpha) { _look.SetFloat("_Alpha", alpha); };
    setPower(1);
    setAlpha(1);
    Switch(true);
    co_await TweenExtensions::Progress(_dimDuration, [=, this](float progress) {
        SetDim(progress);
        setPower(progress);
    });
    co_await TweenExtensions::ReverseProgress(0.5f, setAlpha);
    Switch(false);
    co_await NextFrame();
    setPower(1);
    setAlpha(1);
}

// The ripple and stretch passes are opposites: turning one on turns the other off, and OnDestroy
// leaves the stretch pass on.
void RippleDimController::Switch(bool on) const {
    _look.SwitchFeatureIfListed(RippleFeature, on);
    _look.SwitchFeatureIfListed(StretchFeature, !on);
}

// Takes a share, not a value: with a minimum of 0.2 and a maximum of 0.8, a dim of 0.5 writes 0.5.
// The orientation is asked at each call, and without a tracker the vertical maximum is used.
void RippleDimController::SetDim(float dim) const {
    const bool landscape = OrientationTracker::Exists() && OrientationTracker::GetInstance().IsLandscape();
    const float most = landscape ? _maxHorizontalValue : _maxVerticalValue;
    _look.SetFloat("_Dim", _minValue + (most - _minValue) * dim);
}

} // namespace dravelund
