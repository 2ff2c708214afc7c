#include "gameplay/combat/damage/damage_module.h"

#include "gameplay/actors/actor_components.h"
#include "gameplay/combat/damage/damage.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {
namespace {

// Despite its name it reaches every enemy but the bosses, seen or not.
class HandleKillAllEnemiesOnScreenEvent : public System {
public:
    void Run() override {
        if (_events.IsEmpty()) return;
        for (Entity enemy : _enemies)
            AddDamageEvent(enemy, {.Damage = enemy.Get<MaxHealthComponent>().GetClampedValue(), .IsCritical = true});
    }

private:
    Filter<KillAllEnemiesOnScreenEvent> _events{World()};
    Filter<EnemyTag, Without<BossTag>> _enemies{World()};
};

// A hit is credited here, once it has landed, and nowhere else: nobody is credited for more than the health that was
// left, nor twice for one hit when it came through the dealer itself.
class HandleTakeDamageEventSystem : public System {
public:
    void Run() override {
        for (auto [target, hits, health] : _targets) {
            float left = health.CurrentHealth;
            for (const DamageContainer& hit : hits.DamageContainers) {
                const float applied = std::min(hit.Damage, left);
                target.Get<ModifyHealthEvent>().Value -= applied;
                left -= applied;
                CreditDamage(hit.DamageDealer, applied);
                if (hit.DamageSource != hit.DamageDealer) CreditDamage(hit.DamageSource, applied);
            }
        }
    }

private:
    Filter<TakeDamageEvent, HealthComponent, Without<InvincibilityEffectComponent>> _targets{World()};
};

class TrackTotalDamageReceivedSystem : public System {
public:
    void Run() override {
        for (auto [target, hits, total] : _targets)
            for (const DamageContainer& hit : hits.DamageContainers)
                total.DamageReceived += hit.Damage;
    }

private:
    Filter<TakeDamageEvent, TotalDamageReceivedComponent> _targets{World()};
};

} // namespace

void DamageModuleInjector::InjectSystems(SystemList& systems) const {
    systems.Add<HandleKillAllEnemiesOnScreenEvent>();
    systems.Add<HandleTakeDamageEventSystem>();
    systems.Add<TrackTotalDamageReceivedSystem>();
}

void DamageModuleInjector::InjectEvents(SystemList& systems) const {
    systems.OneFrame<TakeDamageEvent>().OneFrame<KillAllEnemiesOnScreenEvent>().OneFrame<OnDealtDamageEvent>();
}

} // namespace dravelund
