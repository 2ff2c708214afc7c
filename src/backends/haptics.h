#pragma once

#include "engine/base/event.h"

namespace dravelund {

// One pulse; both run from 0 to 1.
struct HapticEmphasis {
    float Amplitude = 0;
    float Frequency = 0;
};

// The device's vibration motor. It keeps still until it has been initialised.
class IHapticsBackend {
public:
    virtual ~IHapticsBackend() = default;

    virtual void Initialize() = 0;
    virtual void PlayEmphasis(HapticEmphasis emphasis) = 0;
};

// A desktop has no motor, so it only tells whoever listens.
class LocalHaptics : public IHapticsBackend {
public:
    void Initialize() override { _isInitialized = true; }
    void PlayEmphasis(HapticEmphasis emphasis) override {
        if (_isInitialized) Played.Raise(emphasis);
    }

    Event<HapticEmphasis> Played;

private:
    bool _isInitialized = false;
};

} // namespace dravelund
