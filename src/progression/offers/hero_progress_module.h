#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class IGameStartupService;

// The offers of the scenario world: level-up cards, the artefact cards at a stage's portal and the chests picked up.
// A try run gets no level-up offers.
class HeroProgressModuleInjector : public EcsModuleInjector {
public:
    explicit HeroProgressModuleInjector(const IGameStartupService& startup) : _startup(startup) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const IGameStartupService& _startup;
};

} // namespace dravelund
