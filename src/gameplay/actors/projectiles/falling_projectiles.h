#pragma once

#include "engine/base/event.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

namespace engine {
class SpriteRenderer;
}
class CameraShakingConfig;
class ColliderPack;
class SheetAnimator;

// An object announced by a mark on the ground, which falls onto its target, shakes the camera and stays there for good
// as an obstacle that hurts. Made with its start at its target.
class FallingObjectProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

protected:
    // What happens once it is down. The engine's clock times it.
    virtual Routine HandleLandingEffectsCoroutine(float fallDuration);

    Ref<ColliderPack> _damageCollider;

private:
    bool _showAwakeColliders() const override { return false; }
    Routine Shot(Vec2 start, Vec2 target);
    Routine GroundMarker(Vec2 target);
    Routine Shadow(Vec2 start, Vec2 finish);

    float _landingDurationTime = 1;
    Vec2 _offset;
    Vec3 _startShadowSize{0};
    Vec3 _finisShadowSize{1};
    AssetRef<CameraShakingConfig> _cameraShakingConfig;
    float _dimInDuration = 0.3f, _aimDelay = 0.5f, _dimOutDuration = 0.3f;
    Ref<SpriteRenderer> _shadowSpriteRenderer;
    Ref<SpriteRenderer> _groundAimSpriteRenderer;
    Ref<SpriteRenderer> _fallingObject;
    Ref<GameObject> _staticCollider;
};

// A falling object that, once down, shows a sector, bursts and from then on freezes what it touches.
class FallingClockProjectileController : public FallingObjectProjectileController {
public:
    static constexpr const char* FallingAnimationKey = "Falling";
    static constexpr const char* DestructionAnimationKey = "Destruction";
    static constexpr const char* ExplosionAnimationKey = "Explosion";
    static constexpr const char* DefaultAnimationKey = "Default";

    void Describe(Fields& fields) override;
    void Setup(const FreezeEffectComponent& freezeEffectComponent);
    void ResetProjectile() override;

private:
    Routine HandleLandingEffectsCoroutine(float fallDuration) override;

    Ref<SheetAnimator> _clockAnimator;
    Ref<SheetAnimator> _sectorAnimator;
    Ref<ColliderPack> _slowingCollider;
    FreezeEffectComponent _freezeEffectComponent;
    float _sectorAnimationDuration = 0;
    float _explosionAnimationDuration = 0;
};

// A missile that falls with a growing shadow and bursts, harmless in itself: those who made it hang their effect on
// OnLand. It also serves entities that were not made by a projectile kind.
class FallingMissileProjectileController : public ProjectileController {
public:
    static constexpr const char* IdleAnimation = "Idle";
    static constexpr const char* ExplosionAnimation = "Explosion";

    void Describe(Fields& fields) override;
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

    // Raised as it lands. Its listeners stay until they leave.
    Event<> OnLand;

protected:
    virtual float CalculateLifetime();
    virtual Routine ExplosionCoroutine(Entity projectileEntity);

    float _landingDurationTime = 1;
    Ref<SheetAnimator> _sheetAnimator;

private:
    bool _showAwakeColliders() const override { return false; }
    Routine Shadow(Vec2 start, Vec2 finish);

    Vec2 _offset;
    Vec3 _startShadowSize{0};
    Vec3 _finisShadowSize{1};
    Ref<SpriteRenderer> _shadowSpriteRenderer;
};

// Objects that fall, of a few looks: each new object of the pool copies one of `templates`, drawn at random. A clock
// is such an object too.
class FallingObjectProjectileData : public BaseProjectileData {
public:
    void Describe(Fields& fields) override;

private:
    Ref<BaseProjectileController> _projectileTemplate() const override;
    UnusedFields Unused() const override { return {.Speed = true, .Duration = true, .Penetration = true}; }

    std::vector<Template<FallingObjectProjectileController>> _templates;
};

inline constexpr UnusedFields UnusedByFalls{.Speed = true, .Duration = true};

} // namespace dravelund
