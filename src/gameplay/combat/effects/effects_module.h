#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Status effects: they run out, slow, protect and burn.
class EffectsModuleInjector : public EcsModuleInjector {
public:
    // What `between` adds runs after the shields and the hidden map, and before the hero's own effects: the game world
    // puts the scenario's stat modifiers there.
    explicit EffectsModuleInjector(const EcsModuleInjector* between = nullptr) : _between(between) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const EcsModuleInjector* _between;
};

} // namespace dravelund
