#pragma once

#include "core/ecs/module_injector.h"
#include "scenario/portal/portal_components.h"

namespace dravelund {

class IRunStart;
class RunEndPrompt;
class WorldData;

// In the scenario world, after the waves: waits for the last enemy before the portal opens, and decides what entering
// it means.
class ScenarioPortalModuleInjector : public EcsModuleInjector {
public:
    ScenarioPortalModuleInjector(const RunEndPrompt& gameEnd, const IRunStart& start)
        : _gameEnd(gameEnd), _start(start) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const RunEndPrompt& _gameEnd;
    const IRunStart& _start;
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
