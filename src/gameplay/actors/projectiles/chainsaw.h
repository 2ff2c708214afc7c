#pragma once

#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

// A saw carried round its owner on a spinning pivot, cutting in ticks. It may be flung outwards for the last
// seconds of its life, pushing and hurting whatever it meets.
class ChainsawProjectileController : public ProjectileController {
public:
    // Seconds of its life that a flung saw flies.
    static constexpr float FlightTime = 2.5f;

    void Describe(Fields& fields) override;
    void Setup(float damageTickRate, bool fliesAwayOnEnd, float pushForce, float pushDamage);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    Routine SawView();
    Routine Saw(float duration);
    Routine FlyAway();

    Ref<Transform> _saw;
    float _damageTickRate = 1;
    bool _fliesAwayOnEnd = false;
    float _pushForce = 0;
    float _pushDamage = 0;
};

class ChainsawProjectileData
    : public ProjectileKind<ChainsawProjectileController,
                            UnusedFields{.Speed = true, .Knockback = true, .Penetration = true}> {};

} // namespace dravelund
