#pragma once

#include "engine/routines/routine.h"

#include <string>

namespace dravelund {

enum class StandInMode { Answer, Fail, Stall, Late };

// What every local stand-in for an outside service shares: it answers on a later frame, unless a test says otherwise.
class StandIn {
public:
    static constexpr double LateSeconds = 5;

    // Await this before answering. It throws for a service that is set to fail.
    static Routine Answer(std::string service);
    // For a stand-in that reports failure in its own way.
    static Task<bool> Succeeds(std::string service);

    // A stalled request goes on when its service is given another mode. Throws on an unknown service.
    static void SetMode(const std::string& service, StandInMode mode);
};

} // namespace dravelund
