#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class AtomicBombProjectileData;
class FallingObjectProjectileData;
class GrenadeProjectileController;
class GrenadeProjectileData;
class MortarProjectileData;

// Throws grenades onto a ring of points round the owner, shifted along its motion; each may burst into shrapnel.
class GrenadeWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    // The ring of pieces, for the grenade's projectile owner. Nothing for a dead one.
    void SpawnShrapnelAt(Entity owner, Vec2 position);

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    void HandleExplosionEvent(GrenadeProjectileController& projectile);

    AssetRef<GrenadeProjectileData> _grenadeProjectile;
    float _explosionAreaScale = 1;
    int _projectileCount = 1;
    float _delayBetweenShots = 0.3f;
    float _minDropRange = 1, _maxDropRange = 5; // Of each coordinate of the first point.
    bool _spawnsShrapnelOnExplosion = false;
    AssetRef<BaseProjectileData> _shrapnelProjectile;
    int _shrapnelCount = 10;
};

// Lobs a salvo of shells round the owner over three seconds: about a third close by, the rest scattered. It needs
// somebody to shoot at, but aims at nobody.
class MortarAbilityLogic : public BaseWeaponLogic {
public:
    static constexpr float TIME_TO_SHOOT_ALL = 3;

    void Describe(Fields& fields) override;
    void ShootSingleAt(Vec2 position, Entity owner, float verticalOffset);

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    AssetRef<MortarProjectileData> _projectile;
    int _amountOfMissiles = 10;
    float _dispersion = 10;
};

// Bombs dropped where the owner stands, one after another. Its own count alone decides how many.
class AtomicBombWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _projectileCount = 1;
    float _delayBetweenShots = 5;
    AssetRef<AtomicBombProjectileData> _atomicBombProjectile;
};

// Drops one object where its owner stands. The stage events that rain objects down call it at points of their own.
class FallingObjectWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;
    // The empty entity for a dead owner.
    Entity ShootAndGetProjectileEntity(Entity owner, Vec2 targetPosition);

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    AssetRef<FallingObjectProjectileData> _fallingObjectProjectileData;
};

} // namespace dravelund
