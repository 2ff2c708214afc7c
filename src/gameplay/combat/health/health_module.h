#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Regeneration, healing, extra lives and death.
class HealthModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
