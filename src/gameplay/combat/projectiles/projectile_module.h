#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Turns this frame's contacts into hits, and hits into damage, effects, splits and the end of the projectile.
class ProjectileModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
