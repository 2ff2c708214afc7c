#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// The run's interface in the gui world: each system turns one kind of interface event into a call on a screen's view
// model or widget. It holds no gameplay state.
class GameUiModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
