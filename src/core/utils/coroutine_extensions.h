#pragma once

#include "engine/routines/routine.h"

#include <functional>

// In both, an empty action is skipped, and a routine that is stopped never gets to its action.
namespace dravelund {
inline namespace CoroutineExtensions {

Routine SetOnComplete(Routine routine, std::function<void()> action);
// In engine time, which runs on while a run is paused.
Routine Delay(float seconds, std::function<void()> action);

} // namespace CoroutineExtensions
} // namespace dravelund
