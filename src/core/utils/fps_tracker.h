#pragma once

#include <vector>

namespace dravelund {

// Measures the frame rate. The readings are shared by all trackers, and outlast them.
class FpsTracker {
public:
    static constexpr float UPDATE_RATE = 4;                   // readings a second
    static constexpr float INV_UPDATE_RATE = 1 / UPDATE_RATE; // the window, in seconds
    static constexpr int MEAN_SIZE = 120;                     // frames to a mean

    // Once a frame.
    void Tick();

    // Over the last quarter of a second.
    static float FPS();
    // Of FPS over the last MEAN_SIZE frames; 0 until IsMeanSet.
    static float MeanFPS();
    static bool IsMeanSet();

    // MeanFPS as it stood, about four times a second.
    const std::vector<float>& FpsValues() const { return _fpsValues; }

private:
    void UpdateRate();
    void UpdateMean();

    int _frameCounter = 0;
    float _timeOfFrames = 0;
    float _accumulatedDeltaTime = 0; // That, and what the window before had too much.
    float _accumulatedFps = 0;
    int _accumulatedFpsCounter = 0;
    std::vector<float> _fpsValues;
};

} // namespace dravelund
