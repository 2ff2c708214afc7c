#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class BigLaserProjectileData;
class HomingMissileProjectileData;

// Beams aimed at the hero that charge, blast, and ride along with the boss meanwhile.
class HelicopterBigLaserAbilityLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _projectileCount = 1;
    float _delayBetweenShots = 0.1f;
    float _laserWidth = 1;
    float _laserHeight = 5; // The beam's length.
    float _chargeDuration = 0;
    AssetRef<BigLaserProjectileData> _bigLaserProjectileData;
};

// Marks the hero with a sight, and then fires homing missiles from a cycle of launchers.
class HomingMissileWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _missilesCount = 0;
    float _delayBetweenShots = 0;
    float _pursuitTime = 0;
    std::vector<Vec2> _shootOffsets; // x is mirrored by the owner's facing.
    float _aimAnimationDuration = 0;
    float _delayBeforeShoot = 0;
    AssetRef<HomingMissileProjectileData> _homingMissileProjectileData;
};

} // namespace dravelund
