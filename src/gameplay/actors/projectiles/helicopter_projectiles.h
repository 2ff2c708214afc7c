#pragma once

#include "core/ecs/physics/collider_components.h"
#include "gameplay/actors/projectiles/missile_blast.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

namespace engine {
class Sprite;
class SpriteRenderer;
class Transform;
} // namespace engine
class ColliderPack;
class SheetAnimator;

// A beam that first shows where it will strike, harmless, and then blasts along its whole length as a chain of
// circles. Whoever fires it sizes it before the launch.
class BigLaserProjectileController : public ProjectileController {
public:
    static constexpr const char* BlastAnimation = "Blast";
    static constexpr float FlashTime = 0.05f;

    void Describe(Fields& fields) override;
    void SetLaserSize(float width, float length, float chargeDuration);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    bool _showAwakeColliders() const override { return false; }
    void Awake() override;
    Routine View();
    Routine Effect();
    float Lifetime() const;

    Vec2 _offsetBetweenColliders{0, 1};
    RLayer _collidersLayer = RLayer::ProjectileLayer;
    Ref<engine::Transform> _projectileTransform;
    Ref<ColliderPack> _blastColliders;
    Ref<engine::SpriteRenderer> _spriteRenderer;
    Ref<SheetAnimator> _animator;
    AssetRef<Sprite> _chargeSprite; // What the template shows until the blast.

    float _laserWidth = 1;
    float _laserLength = 5;
    float _chargeDuration = 0;
};

// A missile that chases the hero for its pursuit time and bursts when it comes close, or where it is when the time
// runs out.
class HomingMissileProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void Setup(float pursuitTime) { _pursuitTime = pursuitTime; }
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

    float ExplosionDistanceSqr() const { return _explosionDistance * _explosionDistance; }

private:
    bool _showAwakeColliders() const override { return false; }
    Routine Pursue();
    void Explode();

    float _explosionDistance = 0.5f;
    Ref<engine::SpriteRenderer> _missileSpriteRenderer;
    MissileBlast _blast;
    ColliderComponent _colliderSettings;

    float _pursuitTime = 0;
    bool _exploded = false;
};

class BigLaserProjectileData : public ProjectileKind<BigLaserProjectileController, UnusedFields{.Speed = true}> {};
class HomingMissileProjectileData : public ProjectileKind<HomingMissileProjectileController> {};

} // namespace dravelund
