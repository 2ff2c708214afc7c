#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class GrenadeProjectileController;
class GrenadeProjectileData;
class ProjectileData;

// Throws grenades onto a ring of points round the owner, shifted along its motion; each may burst into shrapnel.
class GrenadeWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    // The ring of pieces, for the grenade's projectile owner. Nothing for a dead one.
    void SpawnShrapnelAt(Entity owner, Vec2 position);

    AssetRef<GrenadeProjectileData> GrenadeProjectile;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    void HandleExplosionEvent(GrenadeProjectileController& projectile);

    float _explosionAreaScale = 1;
    int _projectileCount = 1;
    float _delayBetweenShots = 0.3f;
    float _minDropRange = 1, _maxDropRange = 5; // Of each coordinate of the first point.
    bool _spawnsShrapnelOnExplosion = false;
    AssetRef<ProjectileData> _shrapnelProjectile; // Plain shots, with no controller to set up.
    int _shrapnelCount = 10;
};

} // namespace dravelund
