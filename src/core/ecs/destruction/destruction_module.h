#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Finishes the entities marked with `DestroyEntityEvent`, late in the update: marks their descendants, gives up their
// scene objects, cuts their links, runs their callbacks and only then destroys them.
class EntityDestructionModule : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
