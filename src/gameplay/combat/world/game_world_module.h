#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Keeps the world space around the hero, deals with whatever falls out of it, and lays the endless ground. The ground
// comes once the scenario entity is there, from its MapData and RunScenario.
class GameWorldModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

void RegisterGameWorldTypes();

} // namespace dravelund
