#pragma once

#include "core/utils/ex_coroutine.h"
#include "core/utils/singleton.h"
#include "engine/animation/keyframes.h"
#include "kit/post_processing/screen_effect.h"

#include <optional>

// The effects that colour a whole stage. The game scene picks one of the first two as it loads; the fish-eye runs
// whenever post-processing is on.
namespace dravelund {

class IPostProcessingEffect {
public:
    virtual ~IPostProcessingEffect() = default;
    virtual void StartEffect() = 0;
    virtual void DisableEffect() = 0;
    virtual void SmoothDisableEffect() = 0;
    // How strong the effect is for this player, from 0.1 for a newcomer to 1.
    virtual void SetPowerMultiplier(float multiplier) = 0;
};

// The properties of the colour-splitting material.
struct CAUtils {
    static constexpr std::string_view Distortion = "_Distortion";
    static constexpr std::string_view Aspect = "_Aspect";
};

// Splits the colours at the edges of the screen, more as the stage goes on.
class ChromaticAberrationPostProcessingEffectController
    : public Singleton<ChromaticAberrationPostProcessingEffectController>,
      public IPostProcessingEffect {
public:
    static constexpr std::string_view FeatureName = "ChromaticAberrationUrpPass";

    void Describe(Fields& fields) override;

    void StartEffect() override;
    void DisableEffect() override;
    void SmoothDisableEffect() override;
    void SetPowerMultiplier(float multiplier) override { _powerMultiplier = multiplier; }
    void EnableEffect();
    // The seconds over which the curve is played.
    void OverrideTime(float seconds) { _curveTime = seconds; }
    void OverridePower(float power) { _power = power; }

private:
    void Awake() override;
    void OnDestroy() override;
    Routine Run();
    Routine Fade(float from);
    void SetStrength(float strength) const;
    ScreenEffectLook Look() const { return {_forwardRendererData, _caMaterial}; }

    AssetRef<ForwardRendererData> _forwardRendererData;
    AssetRef<Material> _caMaterial;
    AnimationCurve _intensityOverTime;
    float _curveTime = 210;
    float _power = 1;
    float _powerMultiplier = 1;
    float _targetDistortion = -0.25f;
    std::optional<ExCoroutine> _routine;
};

// A heat shimmer that swells and settles, from half a minute into the stage.
class MiragePostProcessingEffectController : public Component, public IPostProcessingEffect {
public:
    static constexpr std::string_view FeatureName = "MirageRendererFeature";

    void Describe(Fields& fields) override;

    void StartEffect() override;
    void DisableEffect() override { _look.SwitchFeature(FeatureName, false); }
    void SmoothDisableEffect() override;
    void SetPowerMultiplier(float multiplier) override { _powerMultiplier = multiplier; }
    void EnableEffect() { _look.SwitchFeature(FeatureName, true); }

private:
    void Awake() override;
    void OnDestroy() override { _look.SwitchFeature(FeatureName, false); }
    Routine Run();
    Routine Swing(float fromPower, Vec2 fromScale, float toPower, Vec2 toScale, float duration);
    void SetPower(float power) const;

    ScreenEffectLook _look;
    float _effectDelay = 30;
    float _targetPower = 1.2f;
    Vec2 _targetScale{0.7f, 0.7f};
    float _minPower = 1;
    Vec2 _minScale{0.9f, 0.9f};
    float _periodDuration = 4;
    float _powerMultiplier = 1;
};

// Bends the picture along the way the hero walks, while post-processing is on.
class FishEyePostProcessingEffectController : public Component, public IPostProcessingEffect {
public:
    void Describe(Fields& fields) override;

    // It runs by itself, so these three do nothing.
    void StartEffect() override {}
    void DisableEffect() override {}
    void SmoothDisableEffect() override {}
    void SetPowerMultiplier(float multiplier) override { _powerMultiplier = multiplier; }

private:
    void Start() override;
    void OnDestroy() override { SetIntensity(0); }
    Routine WaitForHero();
    Routine Passive();
    void SetIntensity(float intensity) const;

    ScreenEffectLook _look;
    AnimationCurve _intensityOverTime;
    float _maxIntensity = 2.5f;
    float _curveTime = 210;
    float _powerMultiplier = 1;
    std::optional<ExCoroutine> _routine;
};

} // namespace dravelund
