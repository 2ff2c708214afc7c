/*
 * Carries healing, health changes, lives and deaths through a chain of one-frame events. A
 * HealEvent is turned into a ModifyHealthEvent for the next update; that changes the health and
 * publishes DeathEvent when none is left. The order in which the systems are added matters:
 * LivesSystem must come after the health change and before the systems that react to a death,
 * since it takes the DeathEvent away. The reactions then request destruction, report and count the
 * kill, and release the character from its counter.
 */
#include "gameplay/combat/health/health_module.h"

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/run_worlds.h"
#include "core/ecs/transforms/transform_components.h"
#include "core/events/globals.h"
#include "engine/base/time.h"
#include "gameplay/abilities/explosion_events.h"
#include "gameplay/actors/actor_components.h"
#include "gameplay/actors/character_counter.h"
#include "gameplay/combat/achievement_events.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/health/hero_death_system.h"
#include "gameplay/combat/player/player_components.h"
#include "gameplay/combat/rule_components.h"
#include "gameplay/combat/statistics_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {
namespace {

constexpr float RegenerationInterval = 1;
constexpr float InvincibilityAfterLostLife = 7.5f;

// The scenario's rule: a share of the maximum health on each level-up. The heal comes an update later, in place of any
// other heal sent there in this one.
class HealHeroOnLevelUpRuleSystem : public System {
public:
    void Run() override {
        if (_rules.IsEmpty()) return;
        const auto [holder, rule] = _rules.First();
        const float share = rule.HealPercentage;
        // A share of 0.2 with a maximum of 150 sends a heal of 30, before the heal modifier.
        for (auto [hero, levelUp, health] : _heroes)
            Globals<HealEvent>::PublishDelayed(hero, {health.GetClampedValue() * share});
    }

private:
    Filter<HealHeroOnLevelUpRuleComponent> _rules{World()};
    Filter<LevelUpEvent, PlayerTag, MaxHealthComponent> _heroes{World()};
};

// On the engine's clock, so the first frame after a pause ticks at once.
class HealthRegenerationSystem : public System {
public:
    void Init() override { _updateRate.Reset(Time::Now()); }

    void Run() override {
        if (!_updateRate.CanInvoke(Time::Now())) return;
        // Counting restarts from now, so a long gap gives one tick and no catching up.
        _updateRate.Reset(Time::Now());
        for (auto [actor, regeneration, maxHealth] : _actors) {
            // Regeneration is a percentage of the maximum per tick: 2 with a maximum of 150 gives
            // 3.
            const float amount = maxHealth.GetClampedValue() * regeneration.GetClampedValue() / 100;
            // Adds to a HealEvent already on the actor, so both heals count; HandleHealEventSystem
            // runs later in the same update and takes the sum.
            if (amount > 0) Globals<HealEvent>::RefPublish(actor).Value += amount;
            // This frame's hits have been applied already, so a loss becomes the first hit of the next.
            if (amount < 0)
                Globals<TakeDamageEvent>::RefPublishDelayed(actor).DamageContainers.push_back({.Damage = -amount});
        }
    }

private:
    RateComponent _updateRate{RegenerationInterval};
    Filter<RegenerationComponent, MaxHealthComponent> _actors{World()};
};

// Applies the heal modifier and cuts the heal down to the health that is missing. A heal of 20
// with a modifier of 0.5 becomes 30; with 12 missing, 12 is sent on.
class HandleHealEventSystem : public System {
public:
    void Run() override {
        for (auto [actor, heal, health, maxHealth] : _healed) {
            const float amount = heal.Value + heal.Value * actor.Get<HealModifierComponent>().GetClampedValue();
            const float missing = maxHealth.GetClampedValue() - health.CurrentHealth;
            // The lower bound keeps a heal from doing harm when health is above a lowered maximum
            // or the modifier is below -1. The result is clamped again when it is applied, as
            // health may have changed by then.
            Globals<ModifyHealthEvent>::RefPublishDelayed(actor).Value += std::max(std::min(amount, missing), 0.f);
        }
    }

private:
    Filter<HealEvent, HealthComponent, MaxHealthComponent> _healed{World()};
};

// Applies the summed change and keeps health between 0 and the maximum. An actor that already has
// a DeathEvent is passed over, so this system does not kill it a second time.
class HandleModifyHealthEventSystem : public System {
public:
    void Run() override {
        for (auto [actor, change, health, maxHealth] : _changed) {
            // fmin turns not-a-number into full health: a bad value never kills.
            health.CurrentHealth =
                std::max(std::fmin(health.CurrentHealth + change.Value, maxHealth.GetClampedValue()), 0.f);
            if (health.CurrentHealth <= 0) Globals<DeathEvent>::Publish(actor);
        }
    }

private:
    Filter<ModifyHealthEvent, HealthComponent, MaxHealthComponent, Without<DeathEvent>> _changed{World()};
};

// Spends an extra life in place of a death.
class LivesSystem : public System {
public:
    void Run() override {
        for (auto [actor, lives] : _dying) {
            // With no life left the DeathEvent stays, and the systems added later treat it as a
            // real death.
            if (lives.Lives <= 0) continue;
            // HandleModifyLivesEventSystem comes next and takes the life off in this same update,
            // before another death could spend it again.
            Globals<ModifyLivesEvent>::RefPublish(actor).Value -= 1;
            // Must be gone before the death systems run, or an actor that has just been saved
            // would still be destroyed, or the hero's death prompt shown.
            actor.Del<DeathEvent>();
            Globals<ModifyHealthEvent>::PublishDelayed(actor, {actor.Get<MaxHealthComponent>().GetClampedValue()});
            Globals<ApplyInvincibilityEffectEvent>::PublishDelayed(actor, {InvincibilityAfterLostLife});
            if (auto* resurrections = actor.TryGet<HeroResurrectionsTrackerComponent>())
                ++resurrections->BuffResurrectionsCount;
        }
    }

private:
    Filter<LivesComponent, DeathEvent> _dying{World()};
};

class HandleModifyLivesEventSystem : public System {
public:
    void Run() override {
        for (auto [actor, lives, change] : _changed)
            lives.Lives += change.Value;
    }

private:
    Filter<LivesComponent, ModifyLivesEvent> _changed{World()};
};

class HandleDeathEventSystem : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        // The hero is not destroyed, so that it can be revived. The others only get a request
        // here, and their components are still read below.
        for (Entity actor : _mortals)
            Globals<DestroyEntityEvent>::Publish(actor);
        for (auto [enemy, id] : _enemies)
            ReportEnemy(enemy, id.CharacterId);
        for (auto [boss, id] : _bosses)
            ReportBoss(id.CharacterId);
        // Unlike the destruction above, this includes the hero if it has a callback.
        for (auto [actor, onDeath] : _watched)
            if (onDeath.Callback) onDeath.Callback(actor);
    }

private:
    void ReportEnemy(Entity enemy, const std::string& id) const {
        Globals<KillAnyEnemyAchievementEvent>::Publish(_worlds->ScenarioWorld());
        Globals<KillEnemyAchievementEvent>::Publish(_worlds->ScenarioWorld(), {id});

        const Entity hero = _worlds->Hero();
        // Without a living hero the kill still counts for achievements, but there is nobody to
        // receive the explosion events.
        if (hero.IsDead()) return;
        const Vec2 position = enemy.Get<PositionComponent>().Position();
        Globals<FieryExplosionEvent>::PublishDelayed(hero, {position});
        Globals<FrostyExplosionEvent>::PublishDelayed(hero, {position});
    }

    void ReportBoss(const std::string& id) const { Globals<KillBossEvent>::Publish(_worlds->ScenarioWorld(), {id}); }

    Ref<RunWorlds> _worlds;
    Filter<DeathEvent, Without<PlayerTag>> _mortals{World()};
    Filter<DeathEvent, CharacterIdComponent, EnemyTag> _enemies{World()};
    Filter<DeathEvent, CharacterIdComponent, BossTag> _bosses{World()};
    Filter<DeathEvent, OnDeathCallback> _watched{World()};
};

class IncreaseHeroKillCountSystemOnEnemyDeath : public System {
public:
    void Init() override { _worlds = Injected<RunWorlds>(); }

    void Run() override {
        const Entity hero = _worlds->Hero();
        if (_killed.IsEmpty() || hero.IsDead()) return;
        // Adds the whole update's kills at once to any amount already waiting for the hero.
        Globals<ChangeKillCountAmountEvent>::RefPublishDelayed(hero).Value += _killed.Count();
    }

private:
    Ref<RunWorlds> _worlds;
    Filter<DeathEvent, EnemyTag> _killed{World()};
};

class HandleDecreaseCharacterCounterOnDeathEventSystem : public System {
public:
    void Run() override {
        for (auto [actor, counted] : _dying) {
            counted.CharacterCounter->Remove(*counted.CharacterData);
            // A revived hero dies again, but was added only once.
            actor.Del<DecreaseCharacterCounterOnDeathEventComponent>();
        }
    }

private:
    Filter<DecreaseCharacterCounterOnDeathEventComponent, DeathEvent> _dying{World()};
};

} // namespace

void HealthModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<HealHeroOnLevelUpRuleSystem>();
    systems.Add<HealthRegenerationSystem>();
    systems.Add<HandleHealEventSystem>();
    systems.Add<HandleModifyHealthEventSystem>();
    systems.Add<LivesSystem>();
    systems.Add<HandleModifyLivesEventSystem>();
    systems.Add<HandleDeathEventSystem>();
    // Placed after LivesSystem, so a death paid for with an extra life does not reach the prompt.
    if (_gameEnd) systems.Add<HandleHeroDeathSystem>(*_gameEnd, _reportRestart);
    systems.Add<IncreaseHeroKillCountSystemOnEnemyDeath>();
    systems.Add<HandleDecreaseCharacterCounterOnDeathEventSystem>();
}

void HealthModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<HealEvent>().OneFrame<ModifyHealthEvent>().OneFrame<ModifyLivesEvent>().OneFrame<DeathEvent>();
}

} // namespace dravelund
