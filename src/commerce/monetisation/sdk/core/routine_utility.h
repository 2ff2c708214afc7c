#pragma once

#include "engine/base/namespaces.h"
#include "engine/base/time.h"
#include "engine/routines/routine.h"

namespace dravelund::TollwickSDK {

// Until the condition holds or that much real time has passed.
template <std::predicate Condition>
auto WaitAtMost(double seconds, Condition condition) {
    return WaitUntil(
        [condition, deadline = Time::Realtime() + seconds] { return condition() || Time::Realtime() >= deadline; });
}

} // namespace dravelund::TollwickSDK
