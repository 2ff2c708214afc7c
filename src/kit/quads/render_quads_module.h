#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Keeps the QuadRenderer's groups up to date with the game world's quads.
class RenderQuadsModule : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
};

} // namespace dravelund
