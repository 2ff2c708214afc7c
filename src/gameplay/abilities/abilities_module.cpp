/*
 * Runs abilities from cooldown to effect. A cooldown that has run out puts a TriggerAbilityEvent
 * on the ability, which stays there until the hero system finds an enemy in range and the
 * ability's logic agrees to execute. The hero system also leaves its list of enemies in the hero's
 * AimDataComponent, where the aim marker reads it. ArmedMultiplier links the cooldown system to
 * the one that reacts to changed stats: it holds the multiplier that the running cooldown was last
 * worked out with.
 */
#include "gameplay/abilities/abilities_module.h"

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "core/utils/heap_sort.h"
#include "core/utils/math_extensions.h"
#include "engine/scene/template.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/abilities/charges/charges_module.h"
#include "gameplay/abilities/dash/dash_module.h"
#include "gameplay/abilities/evasion/evasion_effect_system.h"
#include "gameplay/abilities/explosion_events.h"
#include "gameplay/abilities/explosions/kill_explosion_logics.h"
#include "gameplay/abilities/rage/rage_module.h"
#include "gameplay/abilities/stroke/stroke_module.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/vfx_data.h"

namespace dravelund {

namespace {

// The stat is a percentage of the normal cooldown: 80 gives 0.8, so a lower stat means faster
// firing. Without the stat, or for an ability that ignores it, the cooldown stays at its full
// length.
float CooldownMultiplier(Entity owner, Entity ability) {
    const auto* cooldown = owner.TryGet<CooldownComponent>();
    return cooldown && !ability.Has<IgnoreCooldownStat>() ? cooldown->GetClampedValue() / 100 : 1;
}

class AbilitiesCooldownSystem : public System {
public:
    void Init() override { _clock = Injected<TimeTracker>(); }

    void Run() override {
        const float now = _clock->TotalTime();
        for (auto [instance, ability, rate] : _ownerless)
            if (rate.CanInvoke(now)) Trigger(instance, now, 1);
        // The filter leaves out abilities that are still waiting to fire, so their cooldown is not
        // started again meanwhile.
        for (auto [instance, ability, rate, child] : _owned)
            if (child.Parent.IsAlive() && rate.CanInvoke(now))
                Trigger(instance, now, CooldownMultiplier(child.Parent, instance));
    }

private:
    // The cooldown starts anew here, at the trigger and not at the shot. An ability that waits for
    // an enemy is therefore already recharging, and may be ready again soon after it fires.
    static void Trigger(Entity instance, float now, float multiplier) {
        instance.Get<TriggerAbilityEvent>();
        instance.Get<RateComponent>().Reset(now, multiplier);
        // Must match the multiplier given to Reset, since a later change of the stat is worked out
        // as a difference from it.
        instance.Get<AbilityComponent>().ArmedMultiplier = multiplier;
    }

    Ref<TimeTracker> _clock;
    Filter<AbilityComponent, RateComponent, Without<ChildComponent>> _ownerless{World()};
    Filter<AbilityComponent, RateComponent, ChildComponent, Without<TriggerAbilityEvent>> _owned{World()};
};

// Fires every triggered ability, whoever owns it, at the enemies near the hero.
class HeroAbilitySystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        const Entity hero = _worlds->Hero();
        // Leaving early keeps the trigger events, so waiting abilities can fire once an enemy
        // comes near. The check for enemies also ensures that the list built below has a first
        // entry.
        if (hero.IsDead() || hero.Has<AbilityUsageDisabledTag>() || _enemies.IsEmpty()) return;

        Targets& targets = hero.Get<AimDataComponent>().Targets;
        ListEnemies(targets.StartAfresh(), hero.Get<PositionComponent>().Position());
        // Both sides are squared, so a range of 10 is compared as 100 and no root is needed. Only
        // the nearest enemy has to be in range; the logic gets the whole list.
        if (targets.Nearest().SqrDistanceToTarget > FiringRange * FiringRange) return;

        for (auto [instance, ability, child] : _triggered) {
            // An ability whose logic declines keeps its event and is asked again in the next run.
            if (child.Parent.IsDead() || !ability.AbilityLogic->CanExecute(child.Parent, targets)) continue;
            // First, so that a logic that throws does not stop the world again in every frame.
            instance.Del<TriggerAbilityEvent>();
            ability.AbilityLogic->Execute(child.Parent, targets);
        }
    }

private:
    static constexpr int MAX_TARGETS = 50;
    static constexpr float FiringRange = 10;

    // In a crowd it looks at the first few only, and sorts nothing, so that its cost has a bound.
    void ListEnemies(std::vector<EntityProximityItem>& list, Vec2 origin) const {
        for (auto [enemy, position, velocity, speed] : _enemies.Slice(0, MAX_TARGETS))
            list.push_back({enemy, position.Position(), SqrLength(position.Position() - origin)});
        if (_enemies.Count() < MAX_TARGETS)
            HeapSort::Sort(list);
        else
            list.front() = *std::min_element(list.begin(), list.end());
    }

    Ref<RunWorlds> _worlds;
    Filter<AbilityComponent, ChildComponent, TriggerAbilityEvent> _triggered{World()};
    Filter<PositionComponent, VelocityComponent, SpeedComponent, EnemyTag> _enemies{World()};
};

// Stretches or shortens the cooldowns that are running when the cooldown stat changes.
class UpdateRateComponentOfAbilitiesSystem : public System {
public:
    void Run() override {
        for (auto [owner, cooldown, inventory] : _owners)
            for (const Entity instance : inventory.Abilities) {
                // The inventory may still list abilities that are dead or have no cooldown; those
                // are passed over.
                auto* rate = instance.IsAlive() ? instance.TryGet<RateComponent>() : nullptr;
                if (!rate) continue;
                const float multiplier = CooldownMultiplier(owner, instance);
                // Storing the new multiplier as the old one is read lets a second change during
                // the same cooldown start from the right value.
                const float armed = std::exchange(instance.Get<AbilityComponent>().ArmedMultiplier, multiplier);
                // Moves the end of the cooldown by the difference alone. With a Rate of 4, going
                // from 1 to 0.75 brings it forward by 1, however much of it has already passed.
                rate->NextInvokeTime += rate->Rate * (multiplier - armed);
            }
    }

private:
    Filter<CooldownComponent, InventoryComponent, OnStatsChangeEvent> _owners{World()};
};

// Heals an ability's owner by a share of the damage that the ability dealt: a stat of 20 and a
// damage of 50 add 10. A share of zero publishes no event at all.
class AbilitiesVampirismSystem : public System {
public:
    void Run() override {
        for (auto [instance, dealt, ability, vampirism] : _abilities) {
            const float share = vampirism.GetClampedValue() / 100;
            if (ability.Owner.IsAlive() && share != 0)
                Globals<HealEvent>::RefPublishDelayed(ability.Owner).Value += share * dealt.Damage;
        }
    }

private:
    Filter<OnDealtDamageEvent, AbilityComponent, VampirismComponent> _abilities{World()};
};

// The marker that glides to the enemy whom the electric storm will strike.
class AimEffectSystem : public System {
public:
    void Init() override {
        _vfxData = &Injected<const VfxData>();
        _aimTransform = Instantiate(_vfxData->HubrisAimTemplate)->GetTransform();
        // The marker is hidden by its scale, here until there is a first target and later whenever
        // there is none.
        _aimTransform->SetLocalScale(0);
    }

    void Run() override {
        for (auto [hero, aim] : _heroes) {
            // The list can be older than this frame, because the hero system may return before it
            // renews it. Its nearest enemy may have died since.
            const bool hasTarget = !aim.Targets.IsEmpty() && aim.Targets.Nearest().Entity.IsAlive();
            _aimTransform->SetLocalScale(hasTarget ? _scale : Vec3(0));
            if (hasTarget) GlideTo(aim.Targets.Nearest().EntityPosition);
        }
    }

private:
    void GlideTo(Vec2 target) {
        const Vec3 from = _aimTransform->Position();
        // The share of the remaining way covered in one run grows as the marker closes in: 0.1
        // from a distance of 1 or more, 0.75 from 0.5. The lower limit keeps a distant marker
        // moving.
        const float share = std::clamp(1 - SqrLength(target - ToFloat2(from)), 0.1f, 1.f);
        _aimTransform->SetPosition(from + (ToVector3(target) + _offset - from) * share);
    }

    Ref<Transform> _aimTransform;
    const VfxData* _vfxData = nullptr;
    const Vec3 _offset{0, 0.5f, -5};
    const Vec3 _scale{1, 1, 1};
    Filter<AimDataComponent, PlayerTag, HasElectricStormAbilityTag> _heroes{World()};
};

} // namespace

// The cooldown system is added ahead of the hero system, which uses up its events, and the aim
// marker comes after both because it reads the hero system's targets.
void AbilitiesModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<AbilitiesCooldownSystem>()
        .Add<HeroAbilitySystem>()
        .Add<UpdateRateComponentOfAbilitiesSystem>()
        .Add<AbilitiesVampirismSystem>();
    AddModule(systems, ChargesSubmoduleInjector());
    AddModule(systems, DashAbilitySubmoduleInjector());
    AddModule(systems, FieryExplosionSubmoduleInjector());
    AddModule(systems, FrostyExplosionSubmoduleInjector());
    AddModule(systems, RageAbilityModuleInjector());
    AddModule(systems, StrokeModuleInjector());
    systems.Add<EvasionEffectSystem>().Add<AimEffectSystem>();
}

// Names the same submodules as InjectSystems, so one that is added there needs its line here as
// well.
void AbilitiesModuleInjector::InjectEvents(SystemList& systems) const {
    AddModuleEvents(systems, ChargesSubmoduleInjector());
    AddModuleEvents(systems, DashAbilitySubmoduleInjector());
    AddModuleEvents(systems, FieryExplosionSubmoduleInjector());
    AddModuleEvents(systems, FrostyExplosionSubmoduleInjector());
    AddModuleEvents(systems, RageAbilityModuleInjector());
    AddModuleEvents(systems, StrokeModuleInjector());
}

} // namespace dravelund
