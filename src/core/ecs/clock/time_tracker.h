#pragma once

#include "engine/base/event.h"
#include "engine/base/ref.h"
#include "engine/routines/routine.h"

namespace dravelund {

// The clock of a run, which stands still while the run is paused. Engine time goes on.
class TimeTracker : public Owner {
public:
    Event<> PauseGameEvent;
    Event<> UnpauseGameEvent;

    // The newest clock, until any clock is disposed.
    static const Ref<TimeTracker>& Instance();

    TimeTracker();
    void Dispose();

    // Seconds of unpaused play.
    float TotalTime() const { return _totalTime; }
    bool IsPaused() const { return _isPaused; }
    // The engine's frame count at the last tick.
    int FrameCount() const { return _frameCount; }

    // Pauses do not nest, and each call raises its event whatever the state was.
    void PauseGame();
    void UnpauseGame();

    void Tick();

    // Waits out a pause and then one frame more.
    static Routine CoroutineYield();
    // Counts unpaused frames only. Costs no frame when the duration is not positive.
    static Routine WaitForSeconds(float duration);

    // The same two, except that they fail without a clock.
    static Routine TaskYield();
    static Routine TaskWaitForSeconds(float duration);

private:
    float _totalTime = 0;
    bool _isPaused = false;
    int _frameCount = 0;
};

} // namespace dravelund
