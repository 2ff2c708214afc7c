/*
 * Keeps charge counts and refills them over time. The first system times one refill at a time and
 * asks for the finished charge through ChangeChargeCountEvent; the second is the one that writes
 * the count. It is added after the first, so a finished charge is counted in the same pass.
 */
#include "gameplay/abilities/charges/charges_module.h"

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/clock/time_tracker.h"
#include "gameplay/abilities/charges/charge_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {

namespace {

class ReplenishChargesOverTimeSystem : public System {
public:
    void Init() override { _clock = Injected<TimeTracker>(); }

    void Run() override {
        const float now = _clock->TotalTime();
        for (auto [holder, charges, rate, cooldown] : _holders) {
            // While the holder is full the timer restarts on every run, so a refill is timed from
            // when a charge is spent and not from earlier.
            if (charges.CurrentCharges >= charges.MaxCharges) {
                rate.Reset(now);
                continue;
            }
            // The tag makes this block run once per charge. The cooldown stat is read only here,
            // so a later change needs a fresh Reset to affect a refill under way.
            if (!holder.Has<RestoringChargeTag>()) {
                const float multiplier = cooldown.GetClampedValue() / 100;
                holder.Get<RestoringChargeTag>();
                rate.Reset(now, multiplier);
                // A rate of 2 seconds and a cooldown stat of 75 announce 1.5 seconds.
                holder.Set(StartChargeGainEvent{rate.Rate * multiplier});
            }
            if (rate.CanInvoke(now)) {
                holder.Del<RestoringChargeTag>();
                // Adding to Amount keeps a change already on the holder: a spend of -1 and this +1
                // make 0.
                ++holder.Get<ChangeChargeCountEvent>().Amount;
            }
        }
    }

private:
    Ref<TimeTracker> _clock;
    Filter<ChargesComponent, RateComponent, CooldownComponent> _holders{World()};
};

class HandleChangeChargeCountEventSystem : public System {
public:
    void Run() override {
        // The sum is held between 0 and the maximum: 1 charge with a change of -2 gives 0, not -1.
        for (auto [holder, charges, change] : _holders)
            if (change.Amount != 0)
                charges.CurrentCharges =
                    std::max(0, std::min(charges.MaxCharges, charges.CurrentCharges + change.Amount));
    }

private:
    Filter<ChargesComponent, ChangeChargeCountEvent> _holders{World()};
};

} // namespace

void ChargesSubmoduleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<ReplenishChargesOverTimeSystem>().Add<HandleChangeChargeCountEventSystem>();
}

void ChargesSubmoduleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<ChangeChargeCountEvent>().OneFrame<StartChargeGainEvent>();
}

} // namespace dravelund
