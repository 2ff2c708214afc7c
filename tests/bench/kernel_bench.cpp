/*
 * Times two of the engine's basic mechanisms by themselves: a frame that resumes a thousand nested
 * routines, and an event raised to a hundred listeners. Starting and subscribing come before
 * MeasureWithAllocations, so they stay out of the figures.
 */
#include "bench/allocations.h"
#include "engine/application.h"
#include "engine/routines/routine.h"
#include "support/temp_folder.h"

namespace dravelund {
namespace {

Task<int> OneFrame() {
    co_await NextFrame();
    co_return 1;
}

Routine CountFrames(int* frames) {
    // The loop has no end, so each measured frame finds all 1,000 routines still waiting for their
    // next step.
    for (;;)
        *frames += co_await OneFrame();
}

// One frame of 1,000 routines, each of which nests another.
void RoutineSteps(benchmark::State& state) {
    const TempFolder data;
    Application application({.DataFolder = data.Path(), .TimeSource = std::make_shared<VirtualClock>()});
    int frames = 0;
    Owner owner;
    for (int i = 0; i < 1000; ++i)
        owner.StartRoutine(CountFrames(&frames));
    application.Frame();
    MeasureWithAllocations(state, [&] { application.Frame(); });
}
BENCHMARK(RoutineSteps);

// One raise with 100 listeners.
void EventRaise(benchmark::State& state) {
    Owner owner;
    Event<int> event;
    std::int64_t sum = 0;
    for (int i = 0; i < 100; ++i)
        event.Subscribe(&owner, [&sum](int value) { sum += value; });
    MeasureWithAllocations(state, [&] { event.Raise(1); });
}
BENCHMARK(EventRaise);

} // namespace
} // namespace dravelund
