#include "core/utils/optimization_utils.h"

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace dravelund::OptimizationUtils {

void SplitInFrames(const std::function<void()>& action, int frameSplit) {
    if (frameSplit == 0) throw Error("Cannot split work over 0 frames");
    if (action && Time::FrameCount() % frameSplit == 0) action();
}

float TrackTimeMs(const std::function<void()>& action, bool log) {
    return TrackTimeAvgMs(action, 1, log);
}

float TrackTimeAvgMs(const std::function<void()>& action, int iterations, bool log) {
    const double start = Time::Realtime();
    for (int i = 0; action && i < iterations; ++i)
        action();
    const float average = iterations > 0 ? static_cast<float>((Time::Realtime() - start) * 1000 / iterations)
                                         : std::numeric_limits<float>::quiet_NaN();
    if (log) Log::Info("T: {0}ms", average);
    return average;
}

} // namespace dravelund::OptimizationUtils
