#pragma once

#include "engine/content/asset.h"

#include <vector>

// What the simulation and the course of the run share on the scenario world's entities.
namespace dravelund {

class EnemyData;

// On the scenario entity, beside RefComponents of the run's RunScenario, MapData and StageData.
struct ScenarioTimerComponent {
    float ScenarioTime = 0;
    int ScenarioTimeInSeconds = 0; // As the player sees it.
    bool IsPaused = false;
};

// On an entity of its own in the scenario world: these enemies come on top of the waves.
struct InsanityWavesComponent {
    std::vector<AssetRef<EnemyData>> Enemies;
};

} // namespace dravelund
