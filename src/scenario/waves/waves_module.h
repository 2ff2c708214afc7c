#pragma once

#include "core/ecs/module_injector.h"

#include <functional>
#include <string>

namespace dravelund {

class WorldData;

// Called with a wave's name whenever the waves turn to it, when set. The game sets none: it is for tools that watch a
// run.
std::function<void(const std::string&)>& OnWaveChange();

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
