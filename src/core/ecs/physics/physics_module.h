#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Finds contacts between projectiles and what they can hit, and moves entities by their forces and velocities.
// Nothing here keeps bodies apart.
class PhysicsModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
};

} // namespace dravelund
