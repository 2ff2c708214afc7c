#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class IRunHero;

// Raises the saved achievements from what happens in a run, and turns each threshold passed into a toast and an entry
// of the run's statistics. A try run tracks nothing. The scenario world's systems must have the AchievementsSo
// injected; the progress reaches the save file with the next save of the whole record.
class AchievementInjector : public EcsModuleInjector {
public:
    explicit AchievementInjector(const IRunHero& run) : _run(run) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const IRunHero& _run;
};

} // namespace dravelund
