/*
 * Runs the status effects of a frame as a chain of systems that meet in the components and events
 * on the entities. The time left is counted down first, then the frame's requests are applied, and
 * then what is present acts: a freeze scales speed, and damage over time adds hits. After that the
 * shields take hits away, and the answers to a hit work on what remains. The order in which the
 * systems are added is therefore part of the behaviour.
 */
#include "gameplay/combat/effects/effects_module.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/events/globals.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "gameplay/abilities/retaliation/fan_of_blades.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/effects/effect_modifiers.h"
#include "gameplay/combat/effects/hero_effects.h"
#include "gameplay/combat/effects/shield_systems.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {
namespace {

// An effect that has run out stays for the rest of the frame, so that later systems can undo what it did.
template <IEffectWithDuration Effect>
class TrackEffectDurationSystem : public System {
public:
    void Run() override {
        for (auto [entity, effect] : _affected) {
            effect.LeftDuration -= Time::Delta();
            // Only queued here, so an effect applied later in the frame can still cancel the
            // removal.
            if (effect.LeftDuration <= 0) Globals<Effect>::DelDelayed(entity);
        }
    }

private:
    Filter<Effect> _affected{World()};
};

class HandleFreezeAllActorsOfOtherTeamsEvent : public System {
public:
    void Run() override {
        for (auto [entity, event] : _events) {
            const FreezeModifier freeze{{.Duration = event.Duration, .Power = 1}};
            for (auto [actor, team] : _actors) {
                if (team.Team == event.OwnerTeam) continue;
                freeze.Apply(actor);
                // Applying leaves an actor that is already fully frozen untouched, so its time is
                // topped up separately. The component is there by now, whether old or just set.
                if (event.HoldsFrozen) HoldFrozen(actor.Get<FreezeEffectComponent>(), event.Duration);
            }
        }
    }

private:
    static void HoldFrozen(FreezeEffectComponent& freeze, float duration) {
        // Never shortens: with 0.4 left a pulse of 1 raises it to 1, while 3 left stays 3.
        if (freeze.Power >= 1) freeze.LeftDuration = std::max(freeze.LeftDuration, duration);
    }

    Filter<FreezeAllActorsOfOtherTeamsEvent> _events{World()};
    Filter<TeamComponent, Without<BossTag>> _actors{World()};
};

class HandleApplyInvincibilityEffectEventSystem : public System {
public:
    void Run() override {
        for (auto [actor, request] : _requests)
            MakeInvincible(actor, request.LeftDuration);
    }

private:
    Filter<ApplyInvincibilityEffectEvent> _requests{World()};
};

class FreezeEffectSystem : public System {
public:
    void Run() override {
        // A power of 0.3 leaves 0.7 of the speed. In the frame in which the freeze runs out the
        // component is still present, and this pass puts the multiplier back to 1; removing it at
        // once would leave the actor slowed.
        for (auto [actor, freeze, speed] : _frozen)
            speed.Multiplier = freeze.LeftDuration > 0 ? 1 - freeze.Power : 1;
    }

private:
    Filter<FreezeEffectComponent, SpeedComponent> _frozen{World()};
};

template <class Dot>
class DotEffectSystem : public System {
public:
    void Init() override { _clock = Injected<TimeTracker>(); }

    void Run() override {
        const float now = _clock->TotalTime();
        for (auto [target, dot, health] : _targets) {
            if (now <= dot.NextDamageTime) continue;
            // Counted from this frame and not from the time that was due: a tick due at 10 that
            // lands at 10.02 puts the next at 11.02. A target takes at most one tick of a kind per
            // frame.
            CalculateNextDamageTick(dot, now);
            AddDamageEvent(target, TickOf(dot));
        }
    }

private:
    // Whatever the dealer's own multiplier is.
    static constexpr float CriticalFactor = 2.5f;

    Ref<TimeTracker> _clock;

    // Crit chance and force are read from the dealer at each tick, so changes after the
    // application count. A dealer that has died since still deals the plain value.
    static DamageContainer TickOf(const Dot& dot) {
        DamageContainer hit{dot.DamageDealer, dot.DamageSource, dot.DamageValue, false, false, Dot::DamageType};
        const Entity dealer = hit.DamageDealer;
        if (dealer.IsDead()) return hit;
        // The chance is on a scale of 100: with 30, rolls up to 30 are critical.
        hit.IsCritical = dealer.Get<CriticalHitChanceComponent>().GetClampedValue() >= Random::Range(0, 100);
        if (hit.IsCritical) hit.Damage *= CriticalFactor;
        // Force is a percentage: a tick of 10 that is critical becomes 25, and a force of 120
        // makes it 30.
        hit.Damage *= dealer.Get<ForceComponent>().GetClampedValue() / 100;
        return hit;
    }

    Filter<Dot, HealthComponent> _targets{World()};
};

// Each hit that a holder of the fan of blades takes throws a blade back at whoever dealt it.
class FanOfBladesSystem : public System {
public:
    void Run() override {
        for (auto [holder, fan, damage] : _holders)
            for (const DamageContainer& hit : damage.DamageContainers)
                fan.Ability->ShootAt(holder, hit.DamageDealer);
    }

private:
    Filter<HasFanOfBladesComponent, TakeDamageEvent> _holders{World()};
};

using FireDotEffectSystem = DotEffectSystem<FireDotEffectComponent>;
using BloodDotEffectSystem = DotEffectSystem<BloodDotEffectComponent>;

} // namespace

// Requests come after the countdown, so a new effect loses no time in its first frame, and before
// the freeze system, so it slows at once. Shields come before the ice heart and the fan of blades,
// so an absorbed hit neither freezes its dealer nor throws a blade back.
void EffectsModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<TrackEffectDurationSystem<FreezeEffectComponent>>();
    systems.Add<TrackEffectDurationSystem<InvincibilityEffectComponent>>();
    systems.Add<TrackEffectDurationSystem<FireDotEffectComponent>>();
    systems.Add<TrackEffectDurationSystem<BloodDotEffectComponent>>();
    systems.Add<HandleFreezeAllActorsOfOtherTeamsEvent>();
    systems.Add<HandleApplyInvincibilityEffectEventSystem>();
    systems.Add<FreezeEffectSystem>();
    systems.Add<FireDotEffectSystem>();
    systems.Add<BloodDotEffectSystem>();
    AddShieldSystems(systems);
    AddHideMapSystems(systems);
    // Null means that nothing is inserted. The pointer is not owned, so its target must still
    // exist when the systems are injected.
    if (_between) AddModule(systems, *_between);
    AddVertigoSystems(systems);
    AddIceHeartSystem(systems);
    AddMeltingSystem(systems);
    systems.Add<FanOfBladesSystem>();
}

void EffectsModuleInjector::InjectEvents(SystemList& systems) const {
    AddShieldEvents(systems);
    systems.OneFrame<FreezeAllActorsOfOtherTeamsEvent>().OneFrame<ApplyInvincibilityEffectEvent>();
    AddHeroEffectEvents(systems);
}

} // namespace dravelund
