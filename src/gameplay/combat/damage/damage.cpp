#include "gameplay/combat/damage/damage.h"

#include "core/events/globals.h"
#include "gameplay/combat/health/health_components.h"

namespace dravelund {

void AddDamageEvent(Entity target, DamageContainer& hit) {
    if (hit.IsFatal && !target.Has<IgnoreKillChanceTag>()) hit.Damage = target.Get<HealthComponent>().CurrentHealth;
    target.Get<TakeDamageEvent>().DamageContainers.push_back(hit);
}

void AddDamageEvent(Entity target, DamageContainer&& hit) {
    AddDamageEvent(target, hit);
}

void CreditDamage(Entity dealer, float damage) {
    if (dealer.IsAlive()) Globals<OnDealtDamageEvent>::RefPublishDelayed(dealer).Damage += damage;
}

} // namespace dravelund
