/*
 * Each coroutine suspends on its wait before anything else, and tests the action because calling
 * an empty std::function throws.
 */
#include "core/utils/coroutine_extensions.h"

namespace dravelund {

Routine CoroutineExtensions::SetOnComplete(Routine routine, std::function<void()> action) {
    co_await routine;
    if (action) action();
}

Routine CoroutineExtensions::Delay(float seconds, std::function<void()> action) {
    co_await WaitForSeconds(seconds);
    if (action) action();
}

} // namespace dravelund
