#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Vibrates when the hero loses health and when asked to, unless the player has switched that off.
// Needs a VibrationConfig injected into the list.
class VibrationModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

void RegisterVibrationTypes();

} // namespace dravelund
