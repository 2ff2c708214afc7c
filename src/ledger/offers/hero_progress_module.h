#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class IRunHero;

// The offers of the scenario world: level-up cards, the artefact cards at a stage's portal and the chests picked up.
// A try run gets no level-up offers.
class HeroProgressModuleInjector : public EcsModuleInjector {
public:
    explicit HeroProgressModuleInjector(const IRunHero& run) : _run(run) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const IRunHero& _run;
};

} // namespace dravelund
