#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class IGameStartupService;
class IMindService;
class ScenesRegistry;

// The course of one stage. It makes the scenario entity as its world starts, plans the waves in the first update and
// brings the hero in the second, keeps the stage's clock, and moves the run on to the next stage.
// The run's GameProgressionTracker must exist.
class GameScenarioModuleInjector : public EcsModuleInjector {
public:
    GameScenarioModuleInjector(const IGameStartupService& startup, const ScenesRegistry& scenes,
                               const IMindService& minds)
        : _startup(startup), _scenes(scenes), _minds(minds) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const IGameStartupService& _startup;
    const ScenesRegistry& _scenes;
    const IMindService& _minds;
};

} // namespace dravelund
