#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class WoeProjectileData;

// Opens one vortex on the owner, which spirals out round it.
class WoeWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _size = 2; // of the distortion
    AssetRef<WoeProjectileData> _projectile;
};

} // namespace dravelund
