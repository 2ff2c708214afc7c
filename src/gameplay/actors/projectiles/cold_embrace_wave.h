#pragma once

#include "engine/animation/keyframes.h"
#include "engine/routines/routine.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

namespace engine {
class SpriteRenderer;
}

// A ring that spreads through the projectile's lifetime and hits whatever it reaches. Draw it one unit across.
class ColdEmbraceWaveProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    // The diameter that it ends at.
    void SetSpreadRange(float range) { _range = range; }
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

private:
    Routine Spread(float duration);
    void ShowProgress(float progress) const;

    Ref<Transform> _zoneTransform;
    Ref<SpriteRenderer> _zoneSpriteRenderer;
    Gradient _zoneGradient;
    float _range = 0;
};

class ColdEmbraceWaveProjectileData
    : public ProjectileKind<ColdEmbraceWaveProjectileController, UnusedFields{.Duration = true}> {
public:
    // Its weapon divides by the speed.
    void OnLoaded() override { _speed = std::max(_speed, 1.f); }
};

} // namespace dravelund
