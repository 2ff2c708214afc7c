#include "engine/base/owner.h"

#include "engine/base/recycled_memory.h"
#include "engine/routines/routine.h"
#include "engine/routines/scheduler.h"

namespace dravelund::engine {

Owner::Owner() = default;

Owner::Owner(const Owner&) {}

Owner::~Owner() {
    if (_alive) *_alive = false;
    StopAllRoutines();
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
    _alive.reset();
}

void Owner::End() {
    GetLifetime();
    *_alive = false;
    StopAllRoutines();
}

} // namespace dravelund::engine
