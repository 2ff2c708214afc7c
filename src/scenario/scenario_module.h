#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class IRunListener;
class IRunStart;
class IStageListener;
class ScenesRegistry;

// The course of one stage. It makes the scenario entity as its world starts, plans the waves in the first update and
// brings the hero in the second, keeps the stage's clock, and moves the run on to the next stage.
// The run's GameProgressionTracker must exist.
class GameScenarioModuleInjector : public EcsModuleInjector {
public:
    GameScenarioModuleInjector(IRunStart& start, const ScenesRegistry& scenes, IRunListener& listener,
                               IStageListener& stages)
        : _start(start), _scenes(scenes), _listener(listener), _stages(stages) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    IRunStart& _start;
    const ScenesRegistry& _scenes;
    IRunListener& _listener;
    IStageListener& _stages;
};

} // namespace dravelund
