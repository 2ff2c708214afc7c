#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Strikes whoever has a StrokeComponent, at random intervals.
class StrokeModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
};

} // namespace dravelund
