#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Chooses each character's animation and steps the sheets of sprite renderers and quads, a share of them in each frame.
class AnimationModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
};

} // namespace dravelund
