#include "gameplay/abilities/stroke/stroke_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "gameplay/abilities/stroke/stroke_ability_logic.h"

namespace dravelund {

namespace {

class StrokeSystem : public System {
public:
    void Run() override {
        for (auto [actor, stroke] : _stricken) {
            if (!stroke.Rate.CanInvoke(TimeTracker::Instance()->TotalTime())) continue;
            stroke.ScheduleNext();
            stroke.StrokeAbilityLogic->Execute(actor, {});
        }
    }

private:
    Filter<StrokeComponent> _stricken{World()};
};

} // namespace

void StrokeModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<StrokeSystem>();
}

} // namespace dravelund
