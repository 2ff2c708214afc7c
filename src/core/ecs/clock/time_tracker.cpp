/*
 * Keeps the current run clock per application and builds waits that hold while it is paused. The
 * timed waits share CountFrames and differ only in the yield they hand it.
 */
#include "core/ecs/clock/time_tracker.h"

#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/base/time.h"

namespace dravelund {
namespace {

Ref<TimeTracker>& Current() {
    return PerApplication<Ref<TimeTracker>, TimeTracker>();
}

// Time is added after each yield, so the wait ends on the first frame that reaches the duration: 1
// second at 0.4 a frame takes three frames.
Routine CountFrames(float duration, Routine (*yield)()) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::Delta())
        co_await yield();
}

} // namespace

const Ref<TimeTracker>& TimeTracker::Instance() {
    return Current();
}

TimeTracker::TimeTracker() {
    Current() = this;
}

void TimeTracker::Dispose() {
    Current() = nullptr;
}

void TimeTracker::PauseGame() {
    Log::Warning("PAUSE GAME");
    // Set before the event is raised, so listeners already see the new state.
    _isPaused = true;
    PauseGameEvent.Raise();
}

void TimeTracker::UnpauseGame() {
    Log::Warning("UNPAUSE GAME");
    _isPaused = false;
    UnpauseGameEvent.Raise();
}

void TimeTracker::Tick() {
    _totalTime += Time::Delta();
    _frameCount = Time::FrameCount();
}

Routine TimeTracker::CoroutineYield() {
    // Asks for the clock afresh each frame, so disposing of it during a pause ends the wait.
    while (Instance() && Instance()->IsPaused())
        co_await NextFrame();
    co_await NextFrame();
}

Routine TimeTracker::WaitForSeconds(float duration) {
    return CountFrames(duration, CoroutineYield);
}

Routine TimeTracker::TaskYield() {
    while (Instance()->IsPaused())
        co_await NextFrame();
    co_await NextFrame();
}

Routine TimeTracker::TaskWaitForSeconds(float duration) {
    return CountFrames(duration, TaskYield);
}

} // namespace dravelund
