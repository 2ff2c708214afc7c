#pragma once

#include "core/ecs/module_injector.h"

#include <functional>

namespace dravelund {

class RunEndPrompt;

// Regeneration, healing, extra lives and death.
class HealthModuleInjector : public EcsModuleInjector {
public:
    // Without a view model, the hero's death stops nothing. `reportRestart` hears at once that the player tries again.
    explicit HealthModuleInjector(RunEndPrompt* gameEnd = nullptr, std::function<void()> reportRestart = {})
        : _gameEnd(gameEnd), _reportRestart(std::move(reportRestart)) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    RunEndPrompt* _gameEnd;
    std::function<void()> _reportRestart;
};

} // namespace dravelund
