#pragma once

#include "core/ecs/module_injector.h"
#include "engine/container/container.h"

namespace dravelund {

// The run's interface in the gui world: each system turns one kind of interface event into a call on a screen's view
// model or widget. It holds no gameplay state.
// The scene's container builds it, and the systems that drive whole screens are given their view models from there.
class GameUiModuleInjector : public EcsModuleInjector {
public:
    explicit GameUiModuleInjector(Container& resolver) : _resolver(resolver) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    Container& _resolver;
};

} // namespace dravelund
