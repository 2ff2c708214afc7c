#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Tells the run's interface when the hero's items have changed.
class InventoryModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
