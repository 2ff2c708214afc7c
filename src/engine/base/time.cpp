/*
 * Advances engine time once a frame, from the application's clock or the machine's.
 */
#include "engine/base/time.h"

#include <algorithm>

namespace dravelund::engine {

constexpr double LongestFrame = 1.0 / 3;

Time::State Time::_state;

Clock& Time::Source() {
    static SystemClock machine;
    return _state.Source ? *_state.Source : machine;
}

void Time::Restart(Clock* clock) {
    _state = {.Source = clock};
    // Read after the state is replaced, so that the origin comes from the new clock.
    _state.Origin = Source().Seconds();
}

void Time::BeginFrame() {
    const double elapsed = Source().NextFrame(_state.FrameRate);
    // At scale 1, a one-second stall moves Now by a third but Unscaled by one.
    const double scaled = std::min(elapsed, LongestFrame) * _state.Scale;
    _state.UnscaledDelta = static_cast<float>(elapsed);
    _state.Delta = static_cast<float>(scaled);
    _state.Unscaled += elapsed;
    _state.Now += scaled;
    ++_state.FrameCount;
}

} // namespace dravelund::engine
