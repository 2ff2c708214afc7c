#pragma once

#include "gameplay/abilities/base_weapon_logic.h"
#include "gameplay/combat/effects/effect_components.h"

namespace dravelund {

class FreezingVengeanceProjectileData;
class ProjectileData;

// Raises ice spires beside enemies within a band of distance from the owner; each bursts, and may shatter into
// shards that fly out evenly from a random angle.
class FreezingVengeanceWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    AssetRef<FreezingVengeanceProjectileData> Projectile;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    // The ring of shards from a burst, for the spire's projectile owner.
    void HandleExplosionEvent(Entity projectileEntity);

    int _projectileCount = 1;

public:
    float DelayBetweenShots = 0.1f;

private:
    bool _applyFreezeOnHit = false;
    FreezeEffectComponent _freezeEffect;
    Vec2 _minMaxRange; // x the least, y the greatest distance of a chosen enemy, both excluded.
    bool _spawnShatterProjectiles = false;
    int _shatterProjectilesCount = 1;
    AssetRef<ProjectileData> _shatterProjectile;
};

} // namespace dravelund
