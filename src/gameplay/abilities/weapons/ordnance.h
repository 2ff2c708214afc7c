#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

namespace dravelund {

class AtomicBombProjectileData;
class FallingObjectProjectileData;
class MortarProjectileData;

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

    AssetRef<AtomicBombProjectileData> AtomicBombProjectile;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _projectileCount = 1;
    float _delayBetweenShots = 5;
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
