#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class PhosphorusGrenadeProjectileData;

// Lobs grenades onto a ring of points round the owner, shifted along its motion, each bursting into a burning area.
class PhosphorusGrenadeWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    AssetRef<PhosphorusGrenadeProjectileData> ProjectileData;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _explosionAreaScale = 1;
    float _duration = 1;
    float _damageTickRate = 0.25f;
    int _projectileCount = 1;
    float _delayBetweenShots = 0.1f;
    float _minRange = 1;
    float _maxRange = 5;
};

} // namespace dravelund
