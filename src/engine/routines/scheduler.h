#pragma once

#include "engine/routines/routine.h"

namespace dravelund::engine {

// Steps every running routine, in the order they were started. Only Owner and Application need it.
class Scheduler {
public:
    static std::shared_ptr<Strand> Add(Routine routine);

    static void StepRoutines();
    static void StepEndOfFrame();
};

} // namespace dravelund::engine
