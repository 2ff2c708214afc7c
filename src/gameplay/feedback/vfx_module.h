#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Gives the fight its short-lived looks and sounds: flashes, tints, corpses, glows, arrows, warnings and portals. It
// belongs after the combat modules, whose events it reads, and the list needs the VfxData injected.
class VfxModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

void RegisterVfxTypes();

} // namespace dravelund
