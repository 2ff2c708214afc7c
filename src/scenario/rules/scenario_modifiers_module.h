#pragma once

#include "core/ecs/module_injector.h"
#include "gameplay/combat/stats/stat_modifier.h"

#include <span>
#include <string>

namespace dravelund {

// Turns the run's heat, ramps and flat boosts into stat modifiers, once for each new enemy and for the hero. It belongs
// before the damage of the game world, and does nothing without a scenario entity.
class ScenarioModifiersInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
};

// For a look at the force ramps while tuning them: "force: N%", N the values' sum times 100, as for the
// multiplicative ones. An additive one, which is in points and not a share, is warned of.
std::string StatsToString(std::span<const GenericStatModifier<ForceComponent>> modifiers);

} // namespace dravelund
