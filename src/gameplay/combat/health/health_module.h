#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class RunEndPrompt;

// Regeneration, healing, extra lives and death.
class HealthModuleInjector : public EcsModuleInjector {
public:
    // Without a view model, the hero's death stops nothing.
    explicit HealthModuleInjector(RunEndPrompt* gameEnd = nullptr) : _gameEnd(gameEnd) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    RunEndPrompt* _gameEnd;
};

} // namespace dravelund
