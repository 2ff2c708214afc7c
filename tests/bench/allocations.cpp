/*
 * Replaces the global operator new to count its calls, and reads the process's memory use from
 * procfs and the C library's heap statistics. Under the address sanitizer the replacement is left
 * out, and the count stays at zero.
 */
#include "bench/allocations.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>
#include <string>

namespace {

// Relaxed order is enough: the number orders no other memory.
std::atomic<std::size_t> allocations;

} // namespace

std::size_t dravelund::AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

dravelund::MemoryUse dravelund::MeasureMemory() {
    constexpr double Megabyte = 1024 * 1024;
    MemoryUse use;
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        double kilobytes = 0;
        // The kernel gives kilobytes: 204800 becomes 200.
        if (name == "VmRSS:" && status >> kilobytes) use.Resident = kilobytes * 1024 / Megabyte;
        if (name == "VmHWM:" && status >> kilobytes) use.PeakResident = kilobytes * 1024 / Megabyte;
    }
    const struct mallinfo2 heap = mallinfo2();
    // Blocks in use within the arenas, plus those mapped on their own.
    use.Heap = static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte;
    return use;
}

// The sanitizers bring their own.
#if !__has_feature(address_sanitizer)
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may answer null for zero bytes, which would pass for a failure here.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif
