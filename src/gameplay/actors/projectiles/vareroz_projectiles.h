#pragma once

#include "engine/base/event.h"
#include "gameplay/combat/projectiles/projectile_data.h"

#include <vector>

namespace dravelund {

namespace engine {
class Sprite;
class SpriteRenderer;
} // namespace engine
class AudioClipData;
class ColliderPack;
class SheetAnimator;

// A shell that drops onto its target from a mirrored height, bursts once, throws a ring of shrapnel and leaves a mark
// that fades. It falls in FallTime seconds of the run, whatever its speed.
class MortarProjectile : public ProjectileController {
public:
    static constexpr float FallTime = 1.35f;

    void Describe(Fields& fields) override;
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

    // A ring of `_shrapnelCount` that starts straight up and goes counter-clockwise. Nothing for a dead owner.
    void SpawnShrapnel(Entity owner, Vec2 point) const;

private:
    bool _showAwakeColliders() const override { return false; }
    Routine Shot(Entity entity);
    Routine Shadow(Vec2 start, Vec2 finish);

    Ref<ColliderPack> _explosionCollider;
    AssetRef<AudioClipData> _explosionAudio;
    Ref<SheetAnimator> _sheetAnimator;
    Ref<SpriteRenderer> _shadowSpriteRenderer;
    Vec2 _offset;
    Vec3 _finisShadowSize{1};
    AssetRef<BaseProjectileData> _shrapnelProjectile;
    int _shrapnelCount = 10;
    std::vector<AssetRef<Sprite>> _impactZoneSprites;
    Ref<SpriteRenderer> _impactZoneView;
    float _impactZoneAlpha = 0.75f;
    float _impactZoneAppearDuration = 0.1f;
    float _impactZoneLifetime = 5;
    float _impactZoneDisappearDuration = 2;
};

// A grenade that bounces once along an arc, with a shadow that slides along the ground under it, and bursts at its
// target. Its flight time grows with the square of the arc's steps and falls with the square of its speed.
class GrenadeProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Setup(float value) { _explosionAreaScale = value; }
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    // Also forgets whoever waited for a burst that never came, and takes away the shadow of such a grenade.
    void ResetProjectile() override;

    // Raised once, when it bursts.
    Event<GrenadeProjectileController&> ExplosionEvent;

private:
    bool _showAwakeColliders() const override { return false; }
    Routine Flight(Vec2 start, Vec2 target);
    void Explode(Vec2 target);
    void DestroyShadow();

    Ref<ColliderPack> _collider;
    AssetRef<AudioClipData> _explosionAudio;
    Ref<SpriteRenderer> _grenadeSpriteRenderer;
    Ref<GameObject> _shadow;
    Ref<GameObject> _explosion;
    Ref<SheetAnimator> _explosionAnimator;
    float _firstHeight = 2;
    float _firstHitDelta = 0.75f;
    float _secondHeight = 0.25f;
    int _resolution = 30;
    float _explosionAreaScale = 1;
    float _explosionAnimationDuration = 0;
    Vec3 _shadowPlace; // Under the grenade, where it goes back to.
    Entity _shadowEntity;
};

// A beam that charges, then blasts along a line of colliders. Its length stretches the line with the authored spacing
// while it serves, and the authored line comes back on reset. At least two colliders are authored.
class BlastingLaserProjectileController : public ProjectileController {
public:
    static constexpr const char* BlastAnimation = "Blast";
    // The beam's growth as it charges, in engine time.
    static constexpr float ShowDuration = 0.25f;

    void Describe(Fields& fields) override;
    void SetLaserScale(float laserScale);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    bool _showAwakeColliders() const override { return false; }
    Routine Charge(Entity entity);

    Ref<Transform> _projectileTransform;
    Ref<ColliderPack> _blastColliders;
    float _chargeDuration = 1;
    Ref<SpriteRenderer> _spriteRenderer;
    Ref<SheetAnimator> _animator;
    int _startCollidersCount = 0;
    float _laserScale = 1;
};

// A rail shot whose view grows from nothing to its full length while its colliders already hit.
class RailgunProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    Ref<Transform> _projectileView;
    Vec3 _targetLocalPosition;
    Vec3 _targetLocalScale{1};
    float _scaleDuration = 0.3f;
};

class MortarProjectileData : public ProjectileKind<MortarProjectile, UnusedFields{.Speed = true}> {};
class GrenadeProjectileData : public ProjectileKind<GrenadeProjectileController> {};
class LaserProjectileData : public ProjectileKind<BlastingLaserProjectileController,
                                                  UnusedFields{.Speed = true, .Duration = true, .Penetration = true}> {
};

} // namespace dravelund
