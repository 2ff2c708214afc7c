#pragma once

#include "engine/animation/keyframes.h"
#include "gameplay/actors/projectiles/falling_projectiles.h"

namespace dravelund {

class AudioClipData;
class BaseVibrationVariant;
class RunWorlds;

// A bomb that falls where its owner stood: the screen flashes white as it lands, and a shock zone grows to a huge
// radius. It is not lost when it lies outside the world space round the hero.
class AtomicBombProjectileController : public FallingMissileProjectileController {
public:
    // The shock zone's final diameter, twice the colliders' radius.
    static constexpr float ZoneDiameter = 32.5f;

    void Describe(Fields& fields) override;
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

protected:
    float CalculateLifetime() override;
    Routine ExplosionCoroutine(Entity projectileEntity) override;

private:
    // The worlds are null outside a run.
    static Routine WhiteFlash(Ref<const RunWorlds> worlds, float landing);

    AssetRef<BaseVibrationVariant> _explosionVibration;
    float _zoneExpandDuration = 1;
    Ref<ColliderPack> _explosionCollider;
    Ref<Transform> _zoneTransform;
    Ref<SpriteRenderer> _zoneSpriteRenderer;
    Gradient _zoneGradient;
    AssetRef<AudioClipData> _explosionAudio;
};

class AtomicBombProjectileData : public ProjectileKind<AtomicBombProjectileController, UnusedByFalls> {};

} // namespace dravelund
