#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class SoundWaveProjectileData;

// Rings of harm that grow where the boss stands, one after another.
class SoundWaveAbilityLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _finishRadius = 1;
    int _projectilesCount = 3;
    float _delayBetweenShots = 0.1f;
    AssetRef<SoundWaveProjectileData> _soundWaveProjectileData;
};

} // namespace dravelund
