/*
 * Queues hits on their targets and adds up the damage credited to dealers. Neither changes health,
 * which is left to the systems that read these events.
 */
#include "gameplay/combat/damage/damage.h"

#include "core/events/globals.h"
#include "gameplay/combat/health/health_components.h"

namespace dravelund {

// The caller's own container is rewritten for a fatal hit: with 80 health left, a hit of 5 becomes
// 80 and stays so after the call.
void AddDamageEvent(Entity target, DamageContainer& hit) {
    // A target without health is only read, never given any.
    if (const auto* health = target.TryGet<HealthComponent>();
        health && hit.IsFatal && !target.Has<IgnoreKillChanceTag>())
        hit.Damage = health->CurrentHealth;
    target.Get<TakeDamageEvent>().DamageContainers.push_back(hit);
}

void AddDamageEvent(Entity target, DamageContainer&& hit) {
    AddDamageEvent(target, hit);
}

void CreditDamage(Entity dealer, float damage) {
    // Several credits to one dealer add up in a single event.
    if (dealer.IsAlive()) Globals<OnDealtDamageEvent>::RefPublishDelayed(dealer).Damage += damage;
}

} // namespace dravelund
