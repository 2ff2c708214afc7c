#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Keeps entities and their scene objects in the same place, and carries out scripted movement. It runs first in the
// game world, so what gameplay writes in one frame reaches the scene objects at the start of the next.
class TransformationModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
