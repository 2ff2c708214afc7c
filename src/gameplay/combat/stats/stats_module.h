#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Vampirism, and telling the run's interface when the hero's stats have changed.
class StatsModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
