#include "engine/base/clock.h"

#include "platform/clock.h"

#include <algorithm>
#include <utility>

namespace dravelund::engine {

SystemClock::SystemClock() : _origin(platform::SteadySeconds()), _seed(platform::Entropy()) {}

double SystemClock::Seconds() const {
    return platform::SteadySeconds() - _origin;
}

DateTime SystemClock::UtcNow() const {
    return DateTime::Of(1970, 1, 1, DateTimeKind::Utc) + TimeSpan{platform::UnixTicks()};
}

TimeSpan SystemClock::UtcOffset() const {
    return TimeSpan::FromSeconds(platform::UtcOffsetSeconds());
}

double SystemClock::NextFrame(int frameRate) {
    // Counting from when the last frame was due keeps the rate exact; a late frame is not made up for.
    _due = std::max(_due + 1.0 / frameRate, Seconds());
    platform::SleepFor(_due - Seconds());
    const double now = Seconds();
    return now - std::exchange(_lastFrame, now);
}

double VirtualClock::NextFrame(int frameRate) {
    const double step = _step.value_or(1.0 / frameRate);
    _seconds += step;
    return step;
}

} // namespace dravelund::engine
