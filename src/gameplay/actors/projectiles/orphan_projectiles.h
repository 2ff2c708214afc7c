#pragma once

#include "engine/base/event.h"
#include "engine/routines/routine.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

class AudioClipData;
class RenderQuadSheetAnimator;
class SheetAnimator;

namespace engine {
class SpriteRenderer;
}

// An ice form that rises, waits for the shot's duration, and bursts with a damage of its own. Its lifetime is set to
// cover the whole sequence.
class FreezingVengeanceProjectileController : public ProjectileController {
public:
    static constexpr const char* APPEAR_ANIMATION = "Appear";
    static constexpr const char* EXPLOSION_ANIMATION = "Explosion";
    static constexpr const char* IDLE_ANIMATION = "Idle";

    void Describe(Fields& fields) override;
    void SetupProjectile(float explosionDamage) { _explosionDamage = explosionDamage; }
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    // A weapon's handler stays only for the shot it was given to, however that shot ends.
    void ResetProjectile() override;

    void PlayAppearAudio() const;
    void PlayExplosionAudio() const;

    // After the burst's colliders exist.
    Event<FreezingVengeanceProjectileController&, Entity> ExplosionEvent;

private:
    bool _showAwakeColliders() const override { return false; }
    void Awake() override;
    Routine Sequence(float delay);

    Ref<engine::SpriteRenderer> _spriteRenderer;
    Ref<SheetAnimator> _animator;
    Ref<ColliderPack> _appearColliders;
    Ref<ColliderPack> _explosionColliders;
    AssetRef<AudioClipData> _appearAudio;
    AssetRef<AudioClipData> _explosionAudio;
    float _explosionDamage = 0;
    float _appearAnimationDuration = 0;
    float _halfAppearAnimationDuration = 0;
    float _explosionAnimationDuration = 0;
};

// An ice shard whose view falls from above the screen onto the projectile, which waits at its landing point, and
// shatters there with a single hit.
class BlizzardProjectileController : public ProjectileController {
public:
    static constexpr float FallTime = 0.7f;
    static constexpr const char* IDLE_ANIMATION = "IDLE";
    static constexpr const char* SHATTER_ANIMATION = "Shatter";

    void Describe(Fields& fields) override;
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

private:
    bool _showAwakeColliders() const override { return false; }
    Routine Fall(Vec2 start, Vec2 end);

    Ref<ColliderPack> _collider;
    Ref<RenderQuadSheetAnimator> _viewSheetAnimatior;
    Ref<Transform> _viewTransform;
    AssetRef<AudioClipData> _hitAudio;
};

class FreezingVengeanceProjectileData
    : public ProjectileKind<FreezingVengeanceProjectileController, UnusedFields{.Speed = true}> {
public:
    void Describe(Fields& fields) override;

    float ExplosionDamage = 0; // The burst's, before its weapon's extra damage.
};
class BlizzardProjectileData
    : public ProjectileKind<BlizzardProjectileController, UnusedFields{.Speed = true, .Duration = true}> {};

} // namespace dravelund
