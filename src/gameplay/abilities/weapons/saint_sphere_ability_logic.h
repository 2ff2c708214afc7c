#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

// Spheres that lock on the nearest target and fall about it, each from a point scattered round the muzzle. The burst
// stops as soon as that target dies.
class SaintSphereAbilityLogic : public BaseWeaponLogic {
public:
    static constexpr float StartSpread = 0.5f;

    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    float _spread = 0.5f;
    int _projectileCount = 5;
    float _delayBetweenShots = 0.1f;
    // The heroes' spheres are of the saint kind; a boss may throw plain ones.
    AssetRef<BaseProjectileData> _projectile;
};

} // namespace dravelund
