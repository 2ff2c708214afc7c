#pragma once

#include "engine/base/namespaces.h"
#include "engine/base/time.h"
#include "engine/routines/routine.h"

#include <functional>

namespace dravelund::TollwickSDK::RoutineUtility {

// One frame at a time, until the condition holds or that much real time has passed; then onCompleted, when given.
inline Routine WaitWhile(double timeout, std::function<bool()> condition, std::function<void()> onCompleted = {}) {
    const double deadline = Time::Realtime() + timeout;
    co_await WaitUntil([&] { return condition() || Time::Realtime() >= deadline; });
    if (onCompleted) onCompleted();
}

} // namespace dravelund::TollwickSDK::RoutineUtility
