#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Turns the run's heat, ramps and flat boosts into stat modifiers, once for each new enemy and for the hero. It belongs
// before the damage of the game world, and does nothing without a scenario entity.
class ScenarioModifiersInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
};

} // namespace dravelund
