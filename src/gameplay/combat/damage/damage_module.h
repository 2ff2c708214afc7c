#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Turns the frame's hits into changes of health.
class DamageModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
