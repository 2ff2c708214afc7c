#pragma once

#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

namespace engine {
class ParticleSystem;
class SpriteRenderer;
} // namespace engine
class AudioClipData;
class SheetAnimator;

// A grenade lobbed onto a point from one side, its shadow growing under it, that bursts into a burning area which
// hurts in ticks.
class PhosphorusGrenadeProjectile : public ProjectileController {
public:
    static constexpr float _fallDuration = 1.5f;

    void Describe(Fields& fields) override;
    void SetupGrenade(float scale, float duration, float damageTickRate);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    bool _showAwakeColliders() const override { return false; }

    Routine Explode();
    Routine Shadow(Vec2 start, Vec2 finish);

    Ref<ColliderPack> _areaCollider;
    AssetRef<AudioClipData> _explosionAudio;
    Ref<SheetAnimator> _sheetAnimator;
    Ref<engine::SpriteRenderer> _shadowSpriteRenderer;
    float _finisShadowSize = 1;
    Ref<engine::ParticleSystem> _damageArea;
    Vec2 _offset{-3, 4};
    float _colliderScale = 1;
    float _duration = 1;
    float _damageTickRate = 0.25f;
};

class PhosphorusGrenadeProjectileData
    : public ProjectileKind<PhosphorusGrenadeProjectile,
                            UnusedFields{.Duration = true, .Knockback = true, .Penetration = true}> {};

} // namespace dravelund
