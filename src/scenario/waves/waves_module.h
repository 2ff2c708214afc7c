#pragma once

#include "core/ecs/module_injector.h"

namespace dravelund {

class WorldData;

// Plays the stage's wave plan, turns every SpawnEnemyEvent into enemies, and records whom the player has met.
class EnemyWavesModuleInjector : public EcsModuleInjector {
public:
    explicit EnemyWavesModuleInjector(const WorldData& worldData) : _worldData(worldData) {}

    void InjectSystems(SystemList& systems) const override;
    void InjectEvents(SystemList& systems) const override;

private:
    const WorldData& _worldData;
};

} // namespace dravelund
