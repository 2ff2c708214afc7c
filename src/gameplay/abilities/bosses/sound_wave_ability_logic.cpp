/*
 * Launches growing rings one after another from the boss's position, without regard to targets,
 * until the count is reached or Survives reports false.
 */
#include "gameplay/abilities/bosses/sound_wave_ability_logic.h"

#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/arachnotron_projectiles.h"

namespace dravelund {

void SoundWaveAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("finishRadius", _finishRadius).Positive();
    fields("projectilesCount", _projectilesCount).AtLeast(0);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("soundWaveProjectileData", _soundWaveProjectileData).Required();
}

Routine SoundWaveAbilityLogic::Fire(Entity owner, Targets, float) {
    const int count = _projectilesCount + ExtraProjectiles(owner);
    const float radius = _finishRadius;
    const auto setup = [radius](SoundWaveProjectileController& wave, Entity) { wave.Setup(radius); };
    for (int i = 0; i < count; ++i) {
        const Vec2 position = PositionOf(owner);
        // Start and target are the same point, so the ring has nowhere to travel; its extent comes
        // from the radius copied into the setup.
        Launch<SoundWaveProjectileController>(*_soundWaveProjectileData, owner, setup, position, position, 0);
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

} // namespace dravelund
