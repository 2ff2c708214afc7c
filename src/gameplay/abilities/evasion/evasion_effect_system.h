#pragma once

#include "engine/ecs/filter.h"
#include "engine/ecs/system.h"
#include "gameplay/abilities/evasion/evasion_effect.h"
#include "gameplay/combat/health/health_components.h"

namespace dravelund {

// Switches evasion on and off as health crosses its threshold.
class EvasionEffectSystem : public System {
public:
    void Run() override;

private:
    // Enemies reckon their reach from the radius that they were told of.
    void UpdateAiTargetsFilter(Entity target, float colliderRadiusSqr);

    Filter<HealthComponent, MaxHealthComponent, EvasionEffectComponent> _evaders{World()};
};

} // namespace dravelund
