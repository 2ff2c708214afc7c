#pragma once

#include "gameplay/combat/projectiles/projectile_data.h"

#include <vector>

namespace dravelund {

namespace engine {
class Sprite;
class SpriteRenderer;
class TrailRenderer;
} // namespace engine
class CameraShakingConfig;
class ColliderPack;
class SheetAnimator;

// A beam that charges over its target while following it, strikes once, and leaves a burnt mark that fades.
// Its beam has the clips "Charge" and "Blast".
class SunstrikeProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void Setup(Entity target, float sizeMultiplier);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    void Awake() override;
    bool _showAwakeColliders() const override { return false; }
    Routine Strike();
    Routine FixSize(float duration);
    Routine Follow(float duration);

    Ref<SheetAnimator> _beamView;
    float _beamHeight = 10;
    float _chargeDuration = 1;
    Ref<ColliderPack> _hitCollider;
    AssetRef<CameraShakingConfig> _cameraShakingConfig;
    std::vector<AssetRef<Sprite>> _impactZoneSprites;
    Ref<SpriteRenderer> _impactZoneView;
    float _impactZoneAlpha = 0.75f;
    float _impactZoneAppearDuration = 0.1f;
    float _impactZoneLifetime = 5;
    float _impactZoneDisappearDuration = 2;
    Entity _target;
    float _sizeMultiplier = 1;
    float _blastDuration = 0;
};

// A bolt that harms nothing for its first tenth of a second. Its trail is as wide as the bolt is scaled.
class ElectricStormProjectileController : public ProjectileController {
public:
    static constexpr float _delayBeforeColliderActivation = 0.1f;

    void Describe(Fields& fields) override;
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

private:
    bool _showAwakeColliders() const override { return false; }

    Ref<TrailRenderer> _trailRenderer;
    Ref<ColliderPack> _colliders;
};

class SunstrikeProjectileData
    : public ProjectileKind<SunstrikeProjectileController,
                            UnusedFields{.Speed = true, .Duration = true, .Penetration = true}> {};
// A bolt of the given size that may burst into smaller ones wherever it strikes.
class ElectricStormProjectileData : public ProjectileKind<ElectricStormProjectileController> {
public:
    void Describe(Fields& fields) override;
    Entity CreateEntity() override;

private:
    bool ValidateThatSplitsIntoReferenceIsNotMissing() const { return !_splits || _splitsInto; }

    bool _splits = false;
    int _splitCount = 4;
    AssetRef<ElectricStormProjectileData> _splitsInto;
    float _size = 1;
};

} // namespace dravelund
