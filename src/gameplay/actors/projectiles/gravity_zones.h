#pragma once

#include "core/ecs/team.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

class BlackHoleEffectController;
class CameraShakingConfig;
class ColliderPack;
class GZoneEntityComponent;
class SheetAnimationSo;
class SheetAnimator;
class TwistEffectController;

// Pulls the other teams in for most of its life and throws them out at the end. Its awake colliders are the zone.
class BlackHoleProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void Setup(float size);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

private:
    Routine ControlZone(TeamEnum team, float lifetime);
    Routine Power(float lifetime);

    Ref<BlackHoleEffectController> _effect;
    float _pullIn = -1;
    float _pushOut = 5;
    AssetRef<CameraShakingConfig> _cameraShakingConfig;
    float _maxPower = 50;
    float _explosionDelay = 0.35f;
};

// A spiral that drifts along, pulls the other teams to it and grinds them in ticks, and flashes a beam every 3 s.
class VoidSpiralController : public ProjectileController {
public:
    static constexpr float BeamPeriod = 3;

    void Describe(Fields& fields) override;
    void SetupVoidSpiral(float damageTickRate, float zoneForce, float zoneRadius);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    bool _showAwakeColliders() const override { return false; }
    Routine Zone();
    Routine Beam();
    Routine Animate();

    Ref<ColliderPack> _damageZone;
    Ref<GZoneEntityComponent> _gZone;
    Ref<SheetAnimator> _animator;
    Ref<SheetAnimator> _beamAnimator;
    AssetRef<SheetAnimationSo> _appearAnimation, _idleAnimation, _disappearAnimation, _beamAnimation;
    float _damageTickRate = 0;
    float _zoneForce = 0;
    float _zoneRadius = 0;
};

// A bomb that glides to where it is thrown and lies there until an enemy steps on it. Then a pulling, grinding,
// twisting zone opens for its lifetime.
class VoidZoneProjectileController : public ProjectileController {
public:
    static constexpr float _expandDuration = 0.5f;
    static constexpr float ArmedLifetime = 1000;

    void Describe(Fields& fields) override;
    void SetupVoidBomb(float damageTickRate, float zoneForce, float zoneLifetime, float zoneSize,
                       float triggerZoneSize);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    bool _showAwakeColliders() const override { return false; }
    void CreateTrigger();
    void OnTrigger(Entity self, Entity other);
    Routine OpenZone();
    Routine Shrink(float delay);

    Ref<ColliderPack> _triggerZone;
    Ref<ColliderPack> _damageZone;
    Ref<SheetAnimator> _viewAnimator;
    Ref<TwistEffectController> _twistEffectController;
    Ref<GZoneEntityComponent> _gZone;
    bool _triggerOnSpawn = false;
    AssetRef<CameraShakingConfig> _cameraShakingConfig;
    Entity _triggerZoneEntity;
    bool _opened = false; // The trigger goes a frame late, and may meet others meanwhile.
    float _damageTickRate = 0;
    float _zoneForce = 0;
    float _zoneLifetime = 0;
    float _zoneSize = 0;
    float _triggerZoneSize = 0;
};

class BlackHoleProjectileData
    : public ProjectileKind<BlackHoleProjectileController, UnusedFields{.Speed = true, .Penetration = true}> {};
class VoidSpiralProjectileData : public ProjectileKind<VoidSpiralController, UnusedFields{.Penetration = true}> {};
class VoidZoneProjectileData
    : public ProjectileKind<VoidZoneProjectileController, UnusedFields{.Duration = true, .Penetration = true}> {};

} // namespace dravelund
