#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Turns experience into levels, and levels into offers.
class HeroExperienceModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
