#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

// Turns the joysticks and swipes into the hero's steps, aim and dashes, counts the coins and keys that the hero picks
// up, and keeps the hero inside an arena.
class PlayerModuleInjector : public EcsModuleInjector {
public:
    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;
};

} // namespace dravelund
