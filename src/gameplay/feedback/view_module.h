#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Keeps what is drawn in step with each entity's facing and scale, and hangs bars and markers on those that ask.
// The list needs the VfxData injected.
class ViewModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

void RegisterViewTypes();

} // namespace dravelund
