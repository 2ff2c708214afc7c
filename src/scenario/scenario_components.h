#pragma once

#include "engine/content/asset.h"

#include <vector>

namespace dravelund {

class EnemyData;

// On the scenario entity, beside RefComponents of the run's RunScenario, MapData and StageData.
struct ScenarioTimerComponent {
    float ScenarioTime = 0;
    int ScenarioTimeInSeconds = 0; // As the player sees it.
    bool IsPaused = false;
};

// On the scenario entity: a win of this stage raises the descent world's heat, and may be posted to the leaderboard.
struct IncreaseDescentWorldHeatLevelOnVictoryHandler {};

// On the scenario entity: what heat, the hero's mind and the rules add to the whole run. The floats are percents.
struct ScenarioModifiersComponent {
    float ExtraEnemyDamage = 0;
    float ExtraBossDamage = 0;
    float ExtraEnemyHealth = 0;
    float ExtraBossHealth = 0;
    float ExtraEnemySpeed = 0;
    float ExtraGoldGain = 0;
    float ExtraEnemies = 0;
    int ShieldCharges = 0;
};

// On an entity of its own in the scenario world: these enemies come on top of the waves.
struct InsanityWavesComponent {
    std::vector<AssetRef<EnemyData>> Enemies;
};

// On the hero of the tutorial, from its first step: its death returns to the main menu.
struct TutorialTag {};

} // namespace dravelund
