#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Makes equipped abilities fire by themselves at the enemies near the hero. Also runs charges, the dash, rage, strokes
// and evasion. The list needs the VfxData injected.
class AbilitiesModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
