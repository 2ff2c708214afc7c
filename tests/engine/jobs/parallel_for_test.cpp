/*
 * Checks a loop that shares its indices among threads: Schedule starts a run, Complete waits for
 * it and rethrows what the body threw, and the same loop can then be scheduled again.
 */
#include "engine/jobs/parallel_for.h"

#include <atomic>
#include <thread>

namespace dravelund::engine {
namespace {

TEST(ParallelFor, VisitsEachIndexOncePerRun) {
    std::vector<int> visits(1000);
    ParallelFor loop([&](int index) { ++visits[index]; });
    loop.Schedule(1000, 7);
    // No Complete stands between the two runs, so the second may not cut the first short: indices
    // below 400 count 2, the others 1.
    loop.Schedule(400);
    loop.Complete();
    for (int index = 0; index < 1000; ++index)
        ASSERT_EQ(visits[index], index < 400 ? 2 : 1) << index;
}

TEST(ParallelFor, WorksWhileTheCallerDoesSomethingElse) {
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "There are no worker threads on one core";
    std::atomic<bool> hasRun = false;
    ParallelFor loop([&](int) { hasRun = true; });
    loop.Schedule(1);
    for (int wait = 0; wait < 20'000 && !hasRun; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(hasRun);
}

TEST(ParallelFor, HandsAnErrorToTheCallerAndCanRunAgain) {
    std::atomic<int> visits = 0;
    ParallelFor loop([&](int index) {
        if (index == 50) throw std::runtime_error("Bad index");
        ++visits;
    });
    loop.Schedule(100);
    EXPECT_THROW(loop.Complete(), std::runtime_error);
    // How many indices ran before the error is not fixed, so the count starts afresh.
    visits = 0;
    loop.Schedule(50);
    loop.Complete();
    EXPECT_EQ(visits, 50);
}

} // namespace
} // namespace dravelund::engine
