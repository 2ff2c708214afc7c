#pragma once

#include "engine/animation/keyframes.h"
#include "engine/base/namespaces.h"
#include "engine/content/asset.h"

namespace dravelund {

enum class HapticPreset { None, LightImpact };

// A vibration that changes as it plays. Both curves run over seconds, with values from 0 to 1.
class HapticClip : public Asset {
public:
    void Describe(Fields& fields) override;

    AnimationCurve Amplitude;
    AnimationCurve Frequency{1.f};
};

// The device's vibration motor. Nothing that it is asked can fail.
class IHaptics {
public:
    virtual ~IHaptics() = default;

    // Wakes the motor, once at start-up.
    virtual void Initialize() {}
    // One short knock. Both values run from 0 to 1.
    virtual void PlayEmphasis(float amplitude, float frequency) = 0;
    // What a device that cannot play clips plays in their place.
    virtual void SetFallbackPreset(HapticPreset preset) = 0;
    virtual void Play(const HapticClip& clip) = 0;
};

// This machine's.
IHaptics& Haptics();

} // namespace dravelund
