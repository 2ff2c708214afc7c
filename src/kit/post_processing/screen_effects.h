#pragma once

#include "core/utils/ex_coroutine.h"
#include "core/utils/singleton.h"
#include "kit/post_processing/screen_effect.h"

#include <optional>

// Full-screen effects that gameplay starts: a swirl, a dark flash, a grey dim and a ripple.
namespace dravelund {

// The picture turns about its middle when the hero is struck by vertigo, or stands in it.
class VertigoPostProcessingEffectController : public Component {
public:
    static constexpr std::string_view FeatureName = "VertigoEffectRendererFeature";

    void Describe(Fields& fields) override;

    // From -1 to 1: which way the picture lurches.
    void StartHitEffect(float hitDirection);
    // Turns until stopped, or for ten seconds at most.
    void StartContinuousEffect();
    void StopContinuousEffect();

private:
    void Start() override { Holder(); }
    void OnEnable() override;
    void OnDisable() override { SetMix(0); }
    ExCoroutine& Holder();
    Routine Hit(float angleOffset, Vec2 targetScale, float targetMix);
    Routine Continuous();
    Routine Recover();

    float Angle() const;
    void SetAngle(float degrees) const;
    float Mix() const { return _look.GetFloat("_MixPower"); }
    void SetMix(float mix) const { _look.SetFloat("_MixPower", mix); }

    ScreenEffectLook _look;
    float _hitBuildUpDuration = 0.25f;
    float _hitAngleOffset = 15;
    Vec2 _hitTargetScale{0.8f, 0.8f};
    float _hitTargetMixPower = 0.5f;
    float _contTargetPower = 0.5f;
    float _contRotationSpeed = 90;
    float _contBuildUpDuration = 0.5f;
    Vec2 _contTargetScale{0.8f, 0.8f};
    float _recoveryDuration = 0.5f;
    std::optional<ExCoroutine> _routine;
};

// A dark flash that closes in on the hero, with the camera.
class BlackMatrixPostProcessingEffectController : public Component {
public:
    static constexpr std::string_view FeatureName = "BlackMatrixRendererFeature";

    void Describe(Fields& fields) override;

    // Rises over `upDuration` seconds of the run and falls over `downDuration`. Two may run at once.
    void ShowEffect(float upDuration, float downDuration);
    void EnableEffect() const { _look.SwitchFeature(FeatureName, true); }
    void DisableEffect() const { _look.SwitchFeature(FeatureName, false); }
    void SetScale(float scale) const { _look.SetFloat("_Scale", scale); }
    void SetDarkness(float darkness) const { _look.SetFloat("_Darkness", darkness); }

private:
    void Start() override { DisableEffect(); }
    Routine Show(float upDuration, float downDuration);
    Routine Ramp(float duration, bool rising) const;

    ScreenEffectLook _look;
    float _scale = 1;
    float _darkness = 1;
    float _cameraZoom = 0.85f;
};

// Drains the colour out of the picture: a power of 1 leaves it as it is, 0 shows it in grey.
class BlackWhiteVfxController : public Singleton<BlackWhiteVfxController> {
public:
    static constexpr std::string_view FeatureName = "BlackWhiteRendererFeature";

    void Describe(Fields& fields) override { _look.Describe(fields); }

    void DimTo(float target, float time);
    // A flash through grey into more than full colour and back, while the game crawls and then catches up.
    void DimOutAfterRevive();

    float Power = 1; // The last written.

private:
    void Awake() override;
    void OnDestroy() override;
    Routine Dim(float target, float time);
    Routine ReviveColour();
    static Routine ReviveTime();
    void SetPower(float power);

    ScreenEffectLook _look;
};

// A ripple that darkens and clears the picture as the scene starts.
class RippleDimController : public Singleton<RippleDimController> {
public:
    static constexpr std::string_view RippleFeature = "RippleDimRendererFeature";
    static constexpr std::string_view StretchFeature = "StretchRendererFeature";

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnDestroy() override;
    Routine Play();
    Routine Ripple();
    void Switch(bool on) const;
    void SetDim(float dim) const;

    ScreenEffectLook _look;
    float _minValue = -0.15f;
    float _maxHorizontalValue = 2;
    float _maxVerticalValue = 1.5f;
    float _dimDuration = 2;
    std::optional<ExCoroutine> _routine;
};

} // namespace dravelund
