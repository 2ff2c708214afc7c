#pragma once

#include "gameplay/abilities/base_weapon_logic.h"

#include <optional>

namespace dravelund {

class BlastEffectData;
class ProjectileData;

// Shoots where its owner faces, and bends a shot towards the first target ahead only when that one is far, or near and
// inside the aim cone. It fires on an empty list too.
class RevolverWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    // The first entry, in the list's order, that lies strictly ahead of the shot position along the direction.
    static std::optional<EntityProximityItem> GetFirstTarget(Vec2 direction, Vec2 shotPosition, const Targets& targets);
    // Where a bullet from the muzzle flies: to the target, or straight ahead when the target is near and off the cone.
    Vec2 Aim(Entity owner, Vec2 startShootPosition, Vec2 targetPosition, Vec2 targetShootPosition,
             float maxAimAngle) const;

    AssetRef<ProjectileData> RevolverProjectile; // The normal bullet.

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;
    void ShootOne(Entity owner, const Targets& targets, float verticalOffset, float jitter, bool backwards,
                  float maxAimAngle, BaseProjectileData& bullet);

    int _projectileCount = 1;
    float _aimAngleDeg = 0; // The whole width of the cone.
    float _maxAimDistance = 0;

public:
    float DelayBetweenShots = 0.1f;

private:
    float _verticalDiv = 0; // Half the range of the aim point's random rise.
    bool _shootInOppositeDirection = false;
    bool _useUpgradedProjectiles = false;
    int _upgradedProjectilesCount = 1;
    AssetRef<ProjectileData> _upgradedProjectile;
};

// A fan of pellets at a random target, after a flash at the muzzle; once or twice a burst.
class ShotgunBaseWeaponLogic : public BaseWeaponLogic {
public:
    void Describe(Fields& fields) override;

    // Degrees from the aim, counter-clockwise, of each of `count` pellets: the middle first, then outwards in turn.
    static std::vector<float> PelletAngles(int count, float spreadAngle);

    AssetRef<ProjectileData> Projectile; // The pellet.

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    int _projectileCount = 1;
    float _spreadAngle = 15; // Degrees between neighbours.
    bool _shootsTwice = false;
    AssetRef<BlastEffectData> _blastEffectData;
};

// One rail shot at each of so many distinct targets, each shown by a flash a moment before it leaves.
class RailgunWeaponLogic : public BaseWeaponLogic {
public:
    static constexpr float BLAST_DISTANCE = 0.5f;

    void Describe(Fields& fields) override;

private:
    Routine Fire(Entity owner, Targets targets, float verticalOffset) override;

    AssetRef<ProjectileData> _projectile;
    AssetRef<BlastEffectData> _blastEffectData;
    int _projectileCount = 1;
    float _delayBetweenShots = 0.25f;
    bool _bounceOffScreen = false;
    int _bounceCount = 1;
};

} // namespace dravelund
