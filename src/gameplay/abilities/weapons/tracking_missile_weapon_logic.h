#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class ProjectileData;

// Looses missiles one after another, each at a target drawn from the list, which it hunts down.
class TrackingMissileBaseWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    AssetRef<ProjectileData>
        TrackingMissileWeaponProjectile; // Its template carries a TrackingMissileProjectileController.

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _missilesCount = 1;
    float _delayBetweenShots = 0.2f;
};

} // namespace dravelund
