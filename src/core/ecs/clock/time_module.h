#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Advances the run clock. It belongs to the core world.
class TimeModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
};

} // namespace dravelund
