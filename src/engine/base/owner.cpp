/*
 * Keeps an owner's liveness flag and its running routines. The flag is made on first request and
 * shared with each Lifetime handed out, so setting it to false once ends them all.
 */
#include "engine/base/owner.h"

#include "engine/base/live_counts.h"
#include "engine/base/recycled_memory.h"
#include "engine/routines/routine.h"
#include "engine/routines/scheduler.h"

#include <atomic>

namespace dravelund::engine {
namespace {

std::atomic<std::size_t> liveOwners;

} // namespace

Owner::Owner() {
    liveOwners.fetch_add(1, std::memory_order_relaxed);
}

Owner::Owner(const Owner&) : Owner() {}

Owner::~Owner() {
    liveOwners.fetch_sub(1, std::memory_order_relaxed);
    // The flag falls first, so code that runs while the routines stop already sees the owner as
    // gone.
    if (_alive) *_alive = false;
    StopAllRoutines();
}

std::size_t LiveOwnerCount() {
    return liveOwners.load(std::memory_order_relaxed);
}

Lifetime Owner::GetLifetime() const {
    if (!_alive) _alive = std::allocate_shared<bool>(RecyclingAllocator<bool>(), true);
    return Lifetime(_alive);
}

RoutineHandle Owner::StartRoutine(Routine routine) {
    if (!GetLifetime() || !AcceptsRoutines()) return {};
    // Finished routines are swept only when the list would grow, which keeps a host of thousands linear.
    if (_routines.size() == _routines.capacity()) {
        std::erase_if(_routines, [](const auto& strand) { return strand->Ended; });
        _routines.reserve(2 * _routines.size());
    }
    // This copy keeps the strand alive if its first step destroys the owner and its list.
    const std::shared_ptr<Strand> strand = _routines.emplace_back(Scheduler::Add(std::move(routine)));
    strand->Step(); // May destroy this owner.
    return RoutineHandle(strand);
}

void Owner::StopAllRoutines() {
    for (const auto& strand : std::exchange(_routines, {}))
        strand->Stop();
}

void Owner::Reset() {
    End();
    // The next GetLifetime makes a fresh flag, while earlier Lifetimes keep the old false one.
    _alive.reset();
}

void Owner::End() {
    // Makes the flag if nobody has asked yet, so that there is one to leave false.
    GetLifetime();
    *_alive = false;
    StopAllRoutines();
}

} // namespace dravelund::engine
