/*
 * Hands a vibration to the haptics backend, either as one emphasis whose amplitude and frequency
 * are held to 0 to 1, or as an authored clip.
 */
#include "kit/haptics/vibration.h"

#include "backends/haptics/haptics.h"
#include "engine/content/fields.h"

namespace dravelund {

void DefaultVibrationVariant::Describe(Fields& fields) {
    fields("amplitude", _amplitude).Between(0, 1);
    fields("frequency", _frequency).Between(0, 1);
}

void DefaultVibrationVariant::Play() const {
    Haptics().PlayEmphasis(_amplitude, _frequency);
}

void ClipVibrationVariant::Describe(Fields& fields) {
    fields("hapticClip", _hapticClip).Required();
}

void ClipVibrationVariant::Play() const {
    // Set before Play, so that the fallback is in place when the clip starts.
    Haptics().SetFallbackPreset(HapticPreset::LightImpact);
    Haptics().Play(*_hapticClip);
}

void VibrationConfig::Describe(Fields& fields) {
    fields("playerTakeDamage", _playerTakeDamage).Required();
}

} // namespace dravelund
