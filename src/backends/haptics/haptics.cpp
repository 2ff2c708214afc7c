/*
 * Describes a haptic clip's fields for loading and hands out the application's one motor.
 */
#include "backends/haptics/haptics.h"

#include "backends/haptics/local_haptics.h"
#include "engine/base/per_application.h"
#include "engine/content/fields.h"

namespace dravelund {

void HapticClip::Describe(Fields& fields) {
    fields("amplitude", Amplitude);
    fields("frequency", Frequency);
    // Only the amplitude sets the length, so the frequency can stay at its default.
    fields.Check([this] { return Amplitude.EndTime() > 0; }, "the clip has no length");
}

IHaptics& Haptics() {
    return PerApplication<LocalHaptics>();
}

} // namespace dravelund
