/*
 * Collects actions from other threads under one mutex and runs them in posting order.
 */
#include "engine/routines/main_thread.h"

#include "engine/base/log.h"

#include <mutex>

namespace dravelund::engine {
namespace {

using Queue = std::vector<std::pair<Lifetime, std::function<void()>>>;

std::mutex mutex;
Queue posted;

Queue TakePosted() {
    const std::scoped_lock lock(mutex);
    return std::exchange(posted, {});
}

} // namespace

void MainThread::Post(Lifetime owner, std::function<void()> action) {
    const std::scoped_lock lock(mutex);
    posted.emplace_back(std::move(owner), std::move(action));
}

void MainThread::RunPosted() {
    // The batch is taken first and run without the lock, so an action may itself call Post; that
    // work waits for the next call.
    for (const auto& [owner, action] : TakePosted())
        if (owner) Guarded(action);
}

void MainThread::DropPosted() {
    TakePosted();
}

} // namespace dravelund::engine
