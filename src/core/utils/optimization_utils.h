#pragma once

#include <functional>

// In all of these an empty action is skipped.
namespace dravelund::OptimizationUtils {

// Runs the action only in frames whose number is a multiple of `frameSplit`.
void SplitInFrames(const std::function<void()>& action, int frameSplit);

// The real time that the action takes, in milliseconds.
float TrackTimeMs(const std::function<void()>& action, bool log = true);
float TrackTimeAvgMs(const std::function<void()>& action, int iterations, bool log = true);

} // namespace dravelund::OptimizationUtils
