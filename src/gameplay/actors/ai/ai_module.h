#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Switches the states of enemies and summons, runs them and steers. Most of its systems visit a third or a fifth of
// their entities in each frame. It comes after the player's module and before the abilities.
class AiModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
