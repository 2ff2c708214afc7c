#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Gives a raging actor a charge for each wound, lets the charges run out, and turns them into stats.
class RageAbilityModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
