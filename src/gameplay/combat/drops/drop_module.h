#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Loot: it falls from the dead, flies to whoever comes near, takes effect, and merges when it piles up.
// The list must have a VfxData injected.
class DropModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

void RegisterDropTypes();

} // namespace dravelund
