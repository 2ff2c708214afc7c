#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Carries out a PerformDashEvent.
class DashAbilitySubmoduleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
