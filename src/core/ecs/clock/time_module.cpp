/*
 * Ticks the current run clock each time the system runs, so a TimeTracker must exist by then.
 */
#include "core/ecs/clock/time_module.h"

#include "core/ecs/clock/time_tracker.h"

namespace dravelund {
namespace {

class TimeTickSystem : public System {
public:
    void Run() override { TimeTracker::Instance()->Tick(); }
};

} // namespace

void TimeModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<TimeTickSystem>();
}

} // namespace dravelund
