#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class WorldData;

// Debug lines over the field, each set by a switch of the world data: colliders, the field's rectangle, the heat
// maps, the physics quadrants and the pick-up ranges. The shipped game world registers only its events.
class DebugModuleInjector : public EcsModuleInjector {
public:
    explicit DebugModuleInjector(const WorldData& worldData) : _worldData(worldData) {}

    void InjectSystems(SystemList& systems) const override;

private:
    const WorldData& _worldData;
};

} // namespace dravelund
