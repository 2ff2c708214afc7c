#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Keeps the ground, air and obstacle maps up to date.
class HeatMapModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
