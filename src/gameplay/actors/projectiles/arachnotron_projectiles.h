#pragma once

#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

class ColliderPack;
class EnemyData;
class GZoneEntityComponent;
class SheetAnimator;

// Lobbed to a point; once down, it waits for an opponent to touch it or for its hatch time, whichever comes first, and
// then bursts once into a pushing zone of sound that releases its enemies.
class SoundBombProjectileController : public ProjectileController {
public:
    static constexpr const char* ProjectileAnimation = "Projectile";
    static constexpr const char* LandAnimation = "Land";
    static constexpr const char* ExplosionAnimation = "Explosion";
    static constexpr float FlightTime = 1;

    void Describe(Fields& fields) override;
    void Setup(float zoneForce, float zoneSize, float triggerZoneSize, float hatchTime,
               std::vector<AssetRef<EnemyData>> enemies);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    bool _showAwakeColliders() const override { return false; }
    bool InFlight() const;
    void OnTrigger(Entity, Entity other);
    Routine Land();
    Routine HatchAfterTime();
    void Hatch();
    Routine SoundZone();

    Ref<ColliderPack> _triggerZone;
    Ref<ColliderPack> _damageZone;
    Ref<SheetAnimator> _viewAnimator;
    Ref<GZoneEntityComponent> _gZone; // Inactive until the hatching.

    float _zoneForce = 0;
    float _zoneSize = 1;
    float _triggerZoneSize = 1;
    float _hatchTime = 5;
    std::vector<AssetRef<EnemyData>> _enemies;
    Entity _triggerZoneEntity;
};

// A ring of harm that grows from where it was made over its lifetime.
class SoundWaveProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void Setup(float finishRadius) { _finishRadius = finishRadius; }
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

private:
    bool _showAwakeColliders() const override { return false; }
    Routine Expand();

    Ref<ColliderPack> _damageZone;
    Ref<SheetAnimator> _animator;
    float _finishRadius = 1;
    float _duration = 0;
};

// One still node of a wave: it harms, and shoves whoever touches it away from where the boss stood.
class SoundWavePartController : public ProjectileController {
public:
    static constexpr float PushDuration = 0.3f;

    void Describe(Fields& fields) override;
    void Setup(float zoneRadius, Vec2 targetPosition, float gForce);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

private:
    bool _showAwakeColliders() const override { return false; }
    void Push(Entity, Entity other) const;

    Ref<ColliderPack> _damageZone;
    Ref<SheetAnimator> _animator;
    float _zoneRadius = 1;
    Vec2 _targetPosition;
    float _gForce = 0;
};

// A short stab out of the ground.
class SpikeHitProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void Setup(float zoneRadius) { _zoneRadius = zoneRadius; }
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

private:
    bool _showAwakeColliders() const override { return false; }

    Ref<ColliderPack> _damageZone;
    float _zoneRadius = 1;
};

class SoundBombProjectileData : public ProjectileKind<SoundBombProjectileController, UnusedFields{.Duration = true}> {};
class SoundWaveProjectileData : public ProjectileKind<SoundWaveProjectileController, UnusedFields{.Speed = true}> {};
class SoundWavePartProjectileData : public ProjectileKind<SoundWavePartController, UnusedFields{.Speed = true}> {};
class SpikeHitProjectileData : public ProjectileKind<SpikeHitProjectileController, UnusedFields{.Speed = true}> {};

} // namespace dravelund
