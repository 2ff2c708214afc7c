/*
 * Binds the content fields of the enemies left by a death, and sets the bounds within which they
 * may be authored.
 */
#include "gameplay/actors/spawn_on_death.h"

#include "engine/content/fields.h"
#include "gameplay/actors/enemy_data.h"

namespace dravelund {

void SpawnOnDeathContainer::Describe(Fields& fields) {
    fields("spawnOnDeathEnemy", SpawnOnDeathEnemy).Required();
    // Each entry has to ask for at least one enemy, though the member itself starts at 0.
    fields("spawnEnemyCount", SpawnEnemyCount).AtLeast(1);
}

void SpawnOnDeathComponent::Describe(Fields& fields) {
    fields("animationTime", AnimationTime).AtLeast(0);
    fields("spawnRadius", SpawnRadius).AtLeast(0);
    fields("splatterColor", SplatterColor);
    fields("spawnOnDeathEnemies", SpawnOnDeathEnemies);
}

} // namespace dravelund
