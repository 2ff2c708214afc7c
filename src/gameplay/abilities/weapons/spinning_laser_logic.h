#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/effects/effect_modifiers.h"

namespace dravelund {

class ProjectileData;

// Lasers fixed to the owner, spread evenly round it, that each sweep an angle over their life.
class SpinningLaserLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    AssetRef<ProjectileData> CombatLaserProjectileData; // Its template carries a laser.

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _projectilesCount = 1;
    float _laserLength = 1;
    float _rotationAngle = 360; // degrees
    FireDotModifier _fireDotModifier;
};

} // namespace dravelund
