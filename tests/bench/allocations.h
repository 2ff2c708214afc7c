#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace dravelund {

// How often this process has called operator new.
std::size_t AllocationCount();

// Times the step, and reports how often one step allocates.
template <class Step>
void MeasureWithAllocations(benchmark::State& state, Step step) {
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = AllocationCount();
        step();
        allocations += AllocationCount() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

} // namespace dravelund
