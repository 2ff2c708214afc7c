/*
 * Gates work by frame number and times work against the real clock. The single timing is the
 * averaged one with one iteration, so both share its logging.
 */
#include "core/utils/optimization_utils.h"

#include "engine/base/log.h"
#include "engine/base/time.h"

namespace dravelund::OptimizationUtils {

void SplitInFrames(const std::function<void()>& action, int frameSplit) {
    // Checked ahead of the action, so even an empty action throws for 0.
    if (frameSplit == 0) throw Error("Cannot split work over 0 frames");
    // With a split of 3 the whole action runs in frames 0, 3 and 6, not a third of it in each.
    if (action && Time::FrameCount() % frameSplit == 0) action();
}

float TrackTimeMs(const std::function<void()>& action, bool log) {
    return TrackTimeAvgMs(action, 1, log);
}

float TrackTimeAvgMs(const std::function<void()>& action, int iterations, bool log) {
    double total = 0;
    for (int i = 0; i < iterations; ++i) {
        const double start = Time::Realtime();
        if (action) action();
        total += (Time::Realtime() - start) * 1000;
    }
    // No calls at all average to nothing, not to a figure.
    const float average =
        iterations == 0 ? std::numeric_limits<float>::quiet_NaN() : static_cast<float>(total / iterations);
    if (log) Log::Info("T: {0}ms", average);
    return average;
}

} // namespace dravelund::OptimizationUtils
