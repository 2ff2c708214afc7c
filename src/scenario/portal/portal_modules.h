#pragma once

#include "core/ecs/module_injector.h"
#include "scenario/portal/portal_components.h"

namespace dravelund {

class RunEndPrompt;
class WorldData;

// In the scenario world, after the waves: waits for the last enemy before the portal opens, and decides what entering
// it means.
class ScenarioPortalModuleInjector : public EcsModuleInjector {
public:
    explicit ScenarioPortalModuleInjector(const RunEndPrompt& gameEnd) : _gameEnd(gameEnd) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const RunEndPrompt& _gameEnd;
};

// In the game world, after the damage: places the portal near the hero.
class GameplayPortalModuleInjector : public EcsModuleInjector {
public:
    explicit GameplayPortalModuleInjector(const WorldData& worldData) : _worldData(worldData) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const WorldData& _worldData;
};

} // namespace dravelund
