#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class IGroundStartup;

// Keeps the world space around the hero, deals with whatever falls out of it, and lays the endless ground. The ground
// comes once the scenario entity is there: the map that it holds, the stage that the run has reached, and a block as
// wide as the start-up's game mode keeps.
class GameWorldModuleInjector : public EcsModuleInjector {
public:
    explicit GameWorldModuleInjector(const IGroundStartup& gameStartupService)
        : _gameStartupService(gameStartupService) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const IGroundStartup& _gameStartupService;
};

void RegisterGameWorldTypes();

} // namespace dravelund
