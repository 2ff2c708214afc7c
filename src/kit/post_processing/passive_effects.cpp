/*
 * Drives three passive effects with coroutines that write floats into materials. The colour
 * splitting and the mirage begin with StartEffect, wait out a delay and then turn on their own
 * renderer pass; the fish-eye waits for a living hero and then follows the post-processing
 * preference. Every strength goes through one setter per effect that applies _powerMultiplier at
 * the moment of writing, so a multiplier changed mid-run shows at the next write. The colour
 * splitting needs Awake before StartEffect, because Awake makes the holder its routine runs in.
 */
#include "kit/post_processing/passive_effects.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/world_provider.h"
#include "core/utils/tweens.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/render/forward_renderer_data.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/storage_service.h"

namespace dravelund {
namespace {

bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft || orientation == ScreenOrientation::LandscapeRight;
}

} // namespace

void ChromaticAberrationPostProcessingEffectController::Describe(Fields& fields) {
    fields("forwardRendererData", _forwardRendererData).Required();
    fields("material", _caMaterial).Required();
    fields("intensityOverTime", _intensityOverTime);
    // Positive because Run divides by it.
    fields("curveTime", _curveTime).Positive();
    fields("power", _power);
}

void ChromaticAberrationPostProcessingEffectController::Awake() {
    Singleton::Awake();
    // Drawn once per component, so the field's initial -0.25 gives way to a value between -0.35
    // and -0.2 that stays the same for the whole stage.
    _targetDistortion = Random::Range(-0.35f, -0.2f);
    _routine.emplace(this);
}

// The strength is kept in the material rather than in this object, so it is put back to 0 before
// the component goes.
void ChromaticAberrationPostProcessingEffectController::OnDestroy() {
    SetStrength(0);
    Singleton::OnDestroy();
}

void ChromaticAberrationPostProcessingEffectController::StartEffect() {
    _routine->Start(Run());
}

void ChromaticAberrationPostProcessingEffectController::DisableEffect() {
    Look().SwitchFeature(FeatureName, false);
}

void ChromaticAberrationPostProcessingEffectController::EnableEffect() {
    Look().SwitchFeature(FeatureName, true);
}

void ChromaticAberrationPostProcessingEffectController::SmoothDisableEffect() {
    _routine->Start(Fade(Look().GetFloat(CAUtils::Distortion) / _targetDistortion));
}

Routine ChromaticAberrationPostProcessingEffectController::Run() {
    co_await WaitForSeconds(5);
    EnableEffect();
    for (float second = 1;; ++second) {
        // The curve is read by its share of _curveTime: with 210 seconds, the 21st step reads it
        // at 0.1. The strength moves in one-second steps, not every frame.
        SetStrength(_intensityOverTime.Evaluate(second / _curveTime) * _power);
        const float width = float(Screen::Width()), height = float(Screen::Height());
        // Long side over short side either way: 1920 by 1080 in landscape and 1080 by 1920 in
        // portrait both give about 1.78. It is worked out again on each pass of the loop, so a
        // turned screen is picked up.
        Look().SetFloat(CAUtils::Aspect, IsLandscape(Screen::Orientation()) ? width / height : height / width);
        co_await TimeTracker::WaitForSeconds(1);
    }
}

Routine ChromaticAberrationPostProcessingEffectController::Fade(float from) {
    co_await TweenExtensions::Progress(5, [this, from](float progress) { SetStrength(from * (1 - progress)); });
}

void ChromaticAberrationPostProcessingEffectController::SetStrength(float strength) const {
    Look().SetFloat(CAUtils::Distortion, _targetDistortion * _powerMultiplier * strength);
}

void MiragePostProcessingEffectController::Describe(Fields& fields) {
    _look.Describe(fields);
    fields("effectDelay", _effectDelay).AtLeast(0);
    fields("targetPower", _targetPower);
    fields("targetScale", _targetScale);
    fields("minPower", _minPower);
    fields("minScale", _minScale);
    fields("periodDuration", _periodDuration).Positive();
}

// Leaves the material neutral, with no power and a scale of 1, and the pass off until Run has
// waited out its delay.
void MiragePostProcessingEffectController::Awake() {
    SetPower(0);
    _look.SetScale({1, 1});
    DisableEffect();
}

void MiragePostProcessingEffectController::StartEffect() {
    StopAllRoutines();
    StartRoutine(Run());
}

void MiragePostProcessingEffectController::SmoothDisableEffect() {
    StopAllRoutines();
    const float power = _look.GetFloat("_Power");
    const Vec2 scale = _look.GetScale();
    StartRoutine(TweenExtensions::Progress(5, [this, power, scale](float progress) {
        SetPower(power * (1 - progress));
        _look.SetScale(scale + (Vec2(1, 1) - scale) * Clamp01(progress));
    }));
}

// The first swing leads in from the neutral look; after it the loop goes back and forth without
// end. _periodDuration is the length of one swing, so at 4 seconds a full round from target to
// minimum and back takes 8. Each swing starts where the last one ended, which keeps the joins
// smooth.
Routine MiragePostProcessingEffectController::Run() {
    co_await WaitForSeconds(_effectDelay);
    EnableEffect();
    co_await Swing(0, {1, 1}, _targetPower, _targetScale, _periodDuration);
    for (;;) {
        co_await Swing(_targetPower, _targetScale, _minPower, _minScale, _periodDuration);
        co_await Swing(_minPower, _minScale, _targetPower, _targetScale, _periodDuration);
    }
}

Routine MiragePostProcessingEffectController::Swing(float fromPower, Vec2 fromScale, float toPower, Vec2 toScale,
                                                    float duration) {
    co_await TweenExtensions::Progress(duration, [=, this](float progress) {
        SetPower(fromPower + (toPower - fromPower) * progress);
        // Only the scale has its progress clamped; the power follows the progress as it comes.
        _look.SetScale(fromScale + (toScale - fromScale) * Clamp01(progress));
    });
}

void MiragePostProcessingEffectController::SetPower(float power) const {
    _look.SetFloat("_Power", _powerMultiplier * power);
}

void FishEyePostProcessingEffectController::Describe(Fields& fields) {
    _look.Describe(fields);
    fields("intensityOverTime", _intensityOverTime);
    fields("maxIntensity", _maxIntensity).Positive();
    fields("curveTime", _curveTime).Positive();
}

// The holder is made first because the preference callback set up in WaitForHero starts and stops
// its routine through it.
void FishEyePostProcessingEffectController::Start() {
    _routine.emplace(this);
    StartRoutine(WaitForHero());
}

Routine FishEyePostProcessingEffectController::WaitForHero() {
    co_await WaitUntil([] { return StorageService::Exists(); });
    // The world is tested before the hero, so the hero is asked for only once a world exists.
    co_await WaitUntil([] { return WorldProvider::HasGameWorld() && WorldProvider::Hero().IsAlive(); });
    StorageService::Instance().Preferences().PostProcessing.Subscribe(this, [this](bool isOn) {
        if (isOn)
            _routine->Start(Passive());
        else
            _routine->Stop();
    });
}

// Time counts from 0 at each start, so switching the preference off and on again plays the
// intensity curve from its beginning.
Routine FishEyePostProcessingEffectController::Passive() {
    const Entity hero = WorldProvider::Hero();
    float horizontal = 0, vertical = 0;
    for (float time = 0;;) {
        time += Time::Delta();
        SetIntensity(_intensityOverTime.Evaluate(time / _curveTime) * _maxIntensity);
        co_await NextFrame();
        // Checked after the wait and before the velocity is read, since the hero may have died in
        // between. The routine then ends and the last bend stays in the material.
        if (hero.IsDead()) co_return;
        const float step = Time::Delta();
        const Vec2 velocity = hero.Get<VelocityComponent>().Velocity;
        const auto approach = [step](float& value, float target, float rate) {
            // Moves a share of the remaining gap: at a step of 0.02 seconds and rate 1 the value
            // closes 2% of it, so it eases towards the target.
            value += (target - value) * step * rate;
        };
        // Compared squared, so a speed below about 0.32 counts as standing still, and both leans
        // then drain at a third of the walking rate.
        if (SqrLength(velocity) < 0.1f) {
            approach(horizontal, 0, 1.f / 3);
            approach(vertical, 0, 1.f / 3);
        } else {
            // The signed components are compared, so walking left leans like walking up.
            const bool sideways = velocity.x > velocity.y;
            // Sideways walking raises "_Vertical", which Lens uses for the bend along x, so the
            // names run crosswise to the direction walked.
            approach(horizontal, sideways ? 0.f : 1.f, 1);
            approach(vertical, sideways ? 1.f : 0.f, 1);
        }
        _look.SetFloat("_Horizontal", horizontal);
        _look.SetFloat("_Vertical", vertical);
    }
}

// Held between 0.01 and _maxIntensity, so even the 0 passed on destruction leaves 0.01 in the
// material. With a multiplier of 0.1 and an intensity of 2, it writes 0.2.
void FishEyePostProcessingEffectController::SetIntensity(float intensity) const {
    _look.SetFloat("_Power", std::max(0.01f, std::min(_maxIntensity, _powerMultiplier * intensity)));
}

} // namespace dravelund
