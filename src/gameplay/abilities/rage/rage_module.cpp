/*
 * Runs the rage of the actors that have the component. A wound and an expired lifetime each write
 * a change event, one system turns that event into a new charge count, and another rebuilds the
 * stat modifiers. The systems reach each other through the event and the IsDirty flag, so the
 * order in which they are added lets a wound change the stats in the same pass.
 */
#include "gameplay/abilities/rage/rage_module.h"

#include "engine/base/time.h"
#include "gameplay/abilities/rage/rage_components.h"
#include "gameplay/combat/damage/damage_components.h"
#include "kit/view/orbiting_parts_view.h"

namespace dravelund {

namespace {

class IncreaseRageAbilityChargesSystem : public System {
public:
    void Run() override {
        // At the ceiling no event is written, so a wound then does not restart the lifetime
        // either.
        for (auto [owner, rage, hits] : _wounded)
            if (rage.CurrentCharges < rage.MaxCharges) owner.Set(ChangeRageAbilityChargeEvent{1});
    }

private:
    Filter<UnderRageAbilityComponent, TakeDamageEvent> _wounded{World()};
};

class TickRageAbilityChargeLifetimeSystem : public System {
public:
    void Run() override {
        for (auto [owner, rage] : _raging) {
            if (rage.CurrentCharges <= 0) continue;
            rage.ChargeLeftLifetime -= Time::Delta();
            // Charges go one at a time, since the handler restarts the lifetime at each loss: 3
            // charges with a lifetime of 5 last about 15 without new wounds.
            if (rage.ChargeLeftLifetime < 0) owner.Set(ChangeRageAbilityChargeEvent{-1});
        }
    }

private:
    Filter<UnderRageAbilityComponent> _raging{World()};
};

class HandleChangeRageAbilityChargeEventSystem : public System {
public:
    void Run() override {
        for (auto [owner, rage, event] : _changed) {
            // If a firing has lowered the ceiling from 5 to 3, a loss at 5 charges gives 3 and not
            // 4.
            rage.CurrentCharges = std::max(0, std::min(rage.MaxCharges, rage.CurrentCharges + event.Change));
            rage.ChargeLeftLifetime = rage.ChargeLifetime;
            rage.IsDirty = true;
            if (rage.ChargesView) rage.ChargesView->HandleChargesCountChange(rage.CurrentCharges);
        }
    }

private:
    Filter<UnderRageAbilityComponent, ChangeRageAbilityChargeEvent> _changed{World()};
};

class ReapplyRageAbilityModifiersSystem : public System {
public:
    void Run() override {
        for (auto [owner, rage] : _raging) {
            if (!std::exchange(rage.IsDirty, false)) continue;
            const auto charges = static_cast<float>(rage.CurrentCharges);
            Reapply(owner, rage.ActiveForceModifier, rage.ForceIncreasePerCharge * charges);
            Reapply(owner, rage.ActiveSpeedModifier, rage.SpeedIncreasePerCharge * charges);
            // Three charges at -0.05 take 0.15 of the default off the cooldown; with no charges
            // the share is 0.
            Reapply(owner, rage.ActiveCooldownModifier, rage.CooldownDecreasePerCharge * charges);
        }
    }

private:
    static void Reapply(Entity owner, BaseStatModifier& modifier, float share) {
        // Must come before Value is overwritten, or the amount taken away would differ from the
        // amount applied.
        modifier.Revert(owner);
        modifier.Value = share;
        modifier.SetStackingMethod(StackingMethod::Multiplicative);
        modifier.Apply(owner);
    }

    Filter<UnderRageAbilityComponent> _raging{World()};
};

} // namespace

void RageAbilityModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<IncreaseRageAbilityChargesSystem>()
        .Add<TickRageAbilityChargeLifetimeSystem>()
        .Add<HandleChangeRageAbilityChargeEventSystem>()
        .Add<ReapplyRageAbilityModifiersSystem>();
}

void RageAbilityModuleInjector::InjectEvents(SystemList& systems) const {
    // Without this the event would still be there in the next frame and change the count again.
    systems.OneFrame<ChangeRageAbilityChargeEvent>();
}

} // namespace dravelund
