#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class VfxData;

// A one-frame event of the game world that nothing publishes yet: the numbers come from the wounds and heals.
struct CreateTextParticleEvent {};

// Shows a number for every hit and heal. The player can switch off all but the hero's own wounds.
class TextParticleModuleInjector : public EcsModuleInjector {
public:
    // Enough to mark the module's events; its systems need the effects data.
    TextParticleModuleInjector() = default;
    explicit TextParticleModuleInjector(const VfxData& vfxData) : _vfxData(&vfxData) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const VfxData* _vfxData = nullptr;
};

} // namespace dravelund
