#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Counts lifetimes down, and has an entity destroyed in the frame after its own ran out.
class EntityLifetimeModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
};

} // namespace dravelund
