#pragma once

namespace dravelund {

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

// On the hero of the tutorial, from its first step: its death returns to the main menu.
struct TutorialTag {};

} // namespace dravelund
