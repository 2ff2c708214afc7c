/*
 * Tick updates the rate, then the mean, then the list of samples, and that order matters: the mean
 * adds the rate just measured, and the sample test reads the counter that UpdateRate may have
 * reset. The counters belong to one tracker, while its results go to the shared Readings.
 */
#include "core/utils/fps_tracker.h"

#include "engine/base/per_application.h"
#include "engine/base/time.h"

namespace dravelund {
namespace {

constexpr int MostFramesBetweenSamples = 1000;

struct Readings {
    float Fps = 0;
    std::optional<float> Mean;
};

} // namespace

void FpsTracker::Tick() {
    UpdateRate();
    UpdateMean();
    // The counter is 0 right after a window closes, which is the usual moment for a sample.
    if (_frameCounter % MostFramesBetweenSamples == 0) _fpsValues.push_back(MeanFPS());
}

float FpsTracker::FPS() {
    return PerApplication<Readings>().Fps;
}

float FpsTracker::MeanFPS() {
    return PerApplication<Readings>().Mean.value_or(0);
}

bool FpsTracker::IsMeanSet() {
    return PerApplication<Readings>().Mean.has_value();
}

void FpsTracker::UpdateRate() {
    ++_frameCounter;
    _timeOfFrames += Time::Delta();
    _accumulatedDeltaTime += Time::Delta();
    if (_accumulatedDeltaTime <= INV_UPDATE_RATE) return;

    // The carried excess alone can close a window while time stands still.
    if (_timeOfFrames > 0) PerApplication<Readings>().Fps = static_cast<float>(_frameCounter) / _timeOfFrames;
    _frameCounter = 0;
    _timeOfFrames = 0;
    // Subtracting keeps the excess: after a frame of 1 second 0.75 is left, so the next three
    // frames each close a window too.
    _accumulatedDeltaTime -= INV_UPDATE_RATE;
}

void FpsTracker::UpdateMean() {
    _accumulatedFps += FPS();
    if (++_accumulatedFpsCounter < MEAN_SIZE) return;
    PerApplication<Readings>().Mean = std::exchange(_accumulatedFps, 0) / MEAN_SIZE;
    _accumulatedFpsCounter = 0;
}

} // namespace dravelund
