/*
 * Compares the health share of each evader with its threshold and, only when the result flips,
 * changes its collider radius, its speed and the radius its hunters hold.
 */
#include "gameplay/abilities/evasion/evasion_effect_system.h"

#include "core/ecs/physics/collider_components.h"
#include "gameplay/actors/ai/ai_components.h"

namespace dravelund {

void EvasionEffectSystem::Run() {
    for (auto [evader, health, maxHealth, evasion] : _evaders) {
        const bool isHurt = health.CurrentHealth / maxHealth.GetClampedValue() < evasion.HealthTriggerValue;
        // The exchange stores the new state and yields the old one, so the speed modifier is
        // applied once per crossing, not once per frame.
        if (std::exchange(evasion.IsActive, isHurt) == isHurt) continue;

        // Always worked out from DefaultRadius, so switching never compounds: 0.5 with a factor of
        // 0.6 gives 0.3, then 0.5 again.
        const float radius = evasion.DefaultRadius * (isHurt ? evasion.RadiusDecrease : 1);
        evader.Get<ColliderComponent>().Radius = radius;
        if (isHurt)
            evasion.SpeedModifier.Apply(evader);
        else
            evasion.SpeedModifier.Revert(evader);
        UpdateAiTargetsFilter(evader, radius * radius);
    }
}

void EvasionEffectSystem::UpdateAiTargetsFilter(Entity target, float colliderRadiusSqr) {
    for (auto [hunter, aim] : Filter<AiTargetComponent>(World()))
        if (aim.Target == target) aim.TargetColliderRadiusSqr = colliderRadiusSqr;
}

} // namespace dravelund
