#pragma once

#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

class ColliderPack;
class GZoneEntityComponent;
class SheetAnimator;
class TwistEffectController;

// A drifting orb that bursts on the first opponent it touches, or on its own after a random share of its life. Its
// awake colliders grow to the burst's radius.
class SaintSphereProjectileController : public ProjectileController {
public:
    static constexpr const char* IDLE_ANIMATION = "Idle";
    static constexpr const char* EXPLOSION_ANIMATION = "Explosion";

    void Describe(Fields& fields) override;
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    void Awake() override;
    Routine Drift();
    void OnContact(Entity self, Entity other);
    void Explode();

    Vec2 _explosionDelayNorm{0.5f, 0.75f}; // Earliest and latest burst, as shares of the lifetime.
    float _friction = 0.5f;
    float _explosionColliderRadius = 1;
    Ref<SheetAnimator> _animator;
    bool _didExplode = false;
    float _explosionAnimationDuration = 0;
};

// A whirl that stays where it opened, draws opponents in with a force that builds up over its first half, grinds them
// in ticks and twists the picture round it.
class SaintVortexProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    // Before the shot is placed. A negative force pulls.
    void Setup(float damageTickRate, float zoneForce, float duration, float size);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    bool _showAwakeColliders() const override { return false; }
    Routine Pull();
    Routine Twist();

    Ref<ColliderPack> _damageZone;
    Ref<GZoneEntityComponent> _gZone;
    Ref<TwistEffectController> _twistEffectController;
    bool _applyVertigo = false;
    float _damageTickRate = 0.25f;
    float _zoneForce = 0;
    float _duration = 3;
    float _size = 1;
};

class SaintSphereProjectileData : public ProjectileKind<SaintSphereProjectileController> {};
class SaintVortexProjectileData
    : public ProjectileKind<SaintVortexProjectileController, UnusedFields{.Speed = true, .Duration = true}> {};

} // namespace dravelund
