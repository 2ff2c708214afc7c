#pragma once

#include "backends/haptics/haptics.h"
#include "engine/base/event.h"

namespace dravelund {

// A desktop has no motor, so this one only tells its listeners what would have been felt.
// The application's is PerApplication<LocalHaptics>().
class LocalHaptics : public IHaptics {
public:
    void PlayEmphasis(float amplitude, float frequency) override { EmphasisPlayed.Raise(amplitude, frequency); }
    void SetFallbackPreset(HapticPreset preset) override { _fallback = preset; }
    void Play(const HapticClip& clip) override { ClipPlayed.Raise(clip, _fallback); }

    Event<float, float> EmphasisPlayed;
    Event<const HapticClip&, HapticPreset> ClipPlayed;

private:
    HapticPreset _fallback = HapticPreset::None;
};

} // namespace dravelund
