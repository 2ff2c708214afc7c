#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/effects/effect_modifiers.h"

namespace dravelund {

class LaserProjectileData;

// Beams that charge on the owner and blast toward enemies drawn at random, riding along with the owner.
class SunrayWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    AssetRef<LaserProjectileData> LaserProjectile;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _laserLength = 3;
    int _projectileCount = 1;
    float _delayBetweenShots = 0.1f;
    FireDotModifier _fireDotModifier;
};

} // namespace dravelund
