/*
 * Checks how game time, waits and pause events behave while the clock runs, is paused or is gone,
 * and when a rate limit lets the next call through.
 */
#include "core/ecs/clock/rate_component.h"
#include "engine/base/time.h"
#include "support/ecs_test.h"

namespace dravelund {
namespace {

using RunClock = EcsTest;

TEST_F(RunClock, PausedFramesAddNeitherToTheClockNorToAWait) {
    StartGameWorld();
    RunFrames();
    const float frame = Time::Delta();
    // The coroutine and the task must keep the same time.
    for (const auto wait : {TimeTracker::WaitForSeconds, TimeTracker::TaskWaitForSeconds}) {
        EXPECT_FALSE(StartRoutine(wait(0)).IsRunning());

        const float start = Clock->TotalTime();
        const RoutineHandle waiting = StartRoutine(wait(3.5f * frame));
        RunFrames();
        Clock->PauseGame();
        RunFrames(10);
        Clock->UnpauseGame();
        // A wait of 3.5 frames ends on the fourth: one frame runs before the pause and three after
        // it, and the ten paused ones do not count.
        EXPECT_EQ(RunUntil([&] { return !waiting.IsRunning(); }), 3);
        EXPECT_NEAR(Clock->TotalTime() - start, 4 * frame, 1e-5);
        // Unlike the total time, the frame count goes on through a pause.
        EXPECT_EQ(Clock->FrameCount(), Time::FrameCount());
    }
}

TEST_F(RunClock, PausesDoNotNest) {
    std::string heard;
    Clock->PauseGameEvent.Subscribe(this, [&] { heard += 'P'; });
    Clock->UnpauseGameEvent.Subscribe(this, [&] { heard += 'U'; });
    Clock->PauseGame();
    Clock->PauseGame();
    Clock->UnpauseGame();
    EXPECT_FALSE(Clock->IsPaused());
    // The second pause is announced too, yet a single unpause ends both.
    EXPECT_EQ(heard, "PPU");
    EXPECT_THAT(Logged(LogLevel::Warning), testing::ElementsAre("PAUSE GAME", "PAUSE GAME", "UNPAUSE GAME"));
}

TEST_F(RunClock, WithoutAClockOnlyTheTasksFail) {
    Clock->Dispose();
    const int start = Time::FrameCount();
    Await(TimeTracker::CoroutineYield());
    EXPECT_EQ(Time::FrameCount(), start + 1);
    EXPECT_THROW(Await(TimeTracker::TaskYield()), Error);
}

TEST(RateComponent, IsReadyOnlyAfterItsTime) {
    RateComponent rate{.Rate = 2};
    EXPECT_FALSE(rate.CanInvoke(0));
    rate.Reset(10, 0.5f);
    // The limit is strict: at 11 it is still too early.
    EXPECT_FALSE(rate.CanInvoke(11));
    EXPECT_TRUE(rate.CanInvoke(11.01f));
}

} // namespace
} // namespace dravelund
