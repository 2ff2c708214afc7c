#pragma once

#include <cstdlib>

namespace dravelund {

// With DRAVELUND_BENCH_BRIEF set, each benchmark does the least that shows it still runs, as the check that runs them
// all does: its times then mean nothing. Read before the benchmarks are registered, so it can size them.
inline bool Brief() {
    static const bool brief = std::getenv("DRAVELUND_BENCH_BRIEF") != nullptr;
    return brief;
}

// The full figure, or the brief one.
inline int Sized(int full, int brief) {
    return Brief() ? brief : full;
}

} // namespace dravelund
