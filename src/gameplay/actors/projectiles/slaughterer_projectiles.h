#pragma once

#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

// A ring round its parent, the hero, that hits everything inside it in pulses. Its lifetime is set by whoever makes it.
class MassacreProjectile : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void SetupParameters(float damageTickRate, float duration, float radius);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

private:
    Ref<Transform> _view; // Drawn one unit across.
    float _duration = 0;
    float _damageTickRate = 0;
    float _zoneSize = 0;
};

// A thrown axe that hits in pulses for as long as it flies. Its flight is its own velocity.
class WhirlingAxeProjectileController : public ProjectileController {
public:
    void Setup(float damageTickRate) { _damageTickRate = damageTickRate; }
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

private:
    float _damageTickRate = 1;
};

} // namespace dravelund
