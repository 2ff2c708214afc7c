/*
 * Runs over the actors that have a StrokeComponent and, when an actor's interval is over, draws
 * its next one and lets its stroke logic hit it.
 */
#include "gameplay/abilities/stroke/stroke_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "gameplay/abilities/stroke/stroke_ability_logic.h"

namespace dravelund {

namespace {

class StrokeSystem : public System {
public:
    void Init() override { _clock = Injected<TimeTracker>(); }

    void Run() override {
        for (auto [actor, stroke] : _stricken) {
            if (!stroke.Rate.CanInvoke(_clock->TotalTime())) continue;
            // The next interval is drawn before the hit, so nothing here touches the component
            // after Execute, which acts on the same actor.
            stroke.ScheduleNext(_clock->TotalTime());
            stroke.StrokeAbilityLogic->Execute(actor, {});
        }
    }

private:
    Ref<TimeTracker> _clock;
    Filter<StrokeComponent> _stricken{World()};
};

} // namespace

void StrokeModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<StrokeSystem>();
}

} // namespace dravelund
