#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Status effects: they run out, slow, protect and burn.
class EffectsModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
