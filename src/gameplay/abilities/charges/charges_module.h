#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Refills spent charges one at a time, and keeps their count.
class ChargesSubmoduleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
