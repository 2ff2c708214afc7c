#pragma once

#include "engine/base/clock.h"

namespace dravelund::engine {

// Engine time, in seconds. Pausing a run does not touch it.
class Time {
public:
    // The length of this frame: at most a third of a second, times the time scale.
    static float Delta() { return _state.Delta; }
    static float UnscaledDelta() { return _state.UnscaledDelta; }
    // The sums of those, up to the start of this frame.
    static float Now() { return static_cast<float>(_state.Now); }
    static double PreciseNow() { return _state.Now; }
    static double Unscaled() { return _state.Unscaled; }
    // Real time since the application started, which also moves within a frame.
    static double Realtime() { return Source().Seconds() - _state.Origin; }
    static int FrameCount() { return _state.FrameCount; }

    static float Scale() { return _state.Scale; }
    static void SetScale(float scale) { _state.Scale = scale; }
    static void SetTargetFrameRate(int rate) { _state.FrameRate = rate; }

    // The application's clock; the machine's while there is no application.
    static Clock& Source();

private:
    friend class Application;
    static void Restart(Clock* clock);
    static void BeginFrame();

    struct State {
        Clock* Source = nullptr;
        double Origin = 0, Now = 0, Unscaled = 0;
        float Delta = 0, UnscaledDelta = 0, Scale = 1;
        int FrameCount = 0, FrameRate = DefaultFrameRate;
    };
    static State _state;
};

} // namespace dravelund::engine
