#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>

namespace dravelund {

// How often this process has called operator new.
std::size_t AllocationCount();

// In megabytes: what the process holds in memory now and at most so far, and what its heap has handed out and not
// had back.
struct MemoryUse {
    double Resident = 0, PeakResident = 0, Heap = 0;
};
MemoryUse MeasureMemory();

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
