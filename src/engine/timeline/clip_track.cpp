/*
 * Reads a clip's times and turns a moment into the strength with which the clip applies.
 */
#include "engine/timeline/clip_track.h"

namespace dravelund::engine {

void TimelineClip::Describe(Fields& fields) {
    fields("start", Start).AtLeast(0);
    fields("duration", Duration).Positive();
    fields("easeIn", EaseIn).AtLeast(0);
    fields("easeOut", EaseOut).AtLeast(0);
}

float TimelineClip::WeightAt(float time) const {
    // Held within the clip, so any time past the end gives the end's weight, which is 0 with an
    // ease-out.
    const float elapsed = Clamp(time - Start, 0, Duration);
    // An ease of 0 is kept from smoothstep, whose result is undefined when its two edges are
    // equal.
    const float in = EaseIn > 0 ? glm::smoothstep(0.f, EaseIn, elapsed) : 1;
    const float out = EaseOut > 0 ? glm::smoothstep(0.f, EaseOut, Duration - elapsed) : 1;
    // Overlapping eases multiply: with a duration and both eases of 1, the middle has 0.5 * 0.5,
    // or 0.25.
    return in * out;
}

} // namespace dravelund::engine
