#pragma once

#include "engine/base/log.h"
#include "engine/routines/routine.h"

namespace dravelund::engine {

// Runs the routine and logs what it throws. False when it threw.
inline Task<bool> GuardedRoutine(Routine routine, std::source_location where = std::source_location::current()) {
    try {
        co_await routine;
        co_return true;
    } catch (...) {
        Log::Exception(where);
        co_return false;
    }
}

} // namespace dravelund::engine
