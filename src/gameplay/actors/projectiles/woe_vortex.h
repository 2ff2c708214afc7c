#pragma once

#include "gameplay/combat/projectiles/projectile_data.h"

#include <vector>

namespace dravelund {

class BlackHoleEffectController;

// A distortion that spirals out from its owner and stops every ordinary enemy it touches, until a second before it
// ends. Bosses and heroes go on.
class WoeProjectileController : public ProjectileController {
public:
    // Seconds before its end at which it lets the stopped enemies go.
    static constexpr float ReleaseLead = 1;

    void Describe(Fields& fields) override;
    void Setup(float size);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    void Stop(Entity self, Entity other);
    // Once a shot. Whatever touches it afterwards is left alone.
    void Release();

    Routine Slow();
    Routine Power();
    Routine Orbit(Entity owner);

    Ref<BlackHoleEffectController> _effect;
    float _maxRadius = 10;
    float _maxPower = 50;
    float _rotationSpeed = 60; // degrees a second round the owner
    std::vector<Entity> _stopped;
    bool _released = true;
};

class WoeProjectileData : public ProjectileKind<WoeProjectileController, UnusedFields{.Speed = true}> {};

} // namespace dravelund
