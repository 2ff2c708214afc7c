#pragma once

#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

namespace engine {
class SpriteRenderer;
}

// A beam that flashes open, burns along its chain of colliders and shuts. `SetLaserScale` lengthens the chain,
// which the template lines up along the beam, at its own spacing; a reset gives it back its authored length.
class LaserProjectileController : public ProjectileController {
public:
    static constexpr float FlashTime = 0.05f;
    static constexpr float Width = 0.25f;
    static constexpr float LengthPerScale = 2;

    void Describe(Fields& fields) override;
    // Before the shot is placed.
    void SetLaserScale(float laserScale);
    void ResetProjectile() override;

private:
    Routine Beam();

    Ref<engine::SpriteRenderer> _laserSpriteRenderer;
    int _startCollidersCount = 0;
    float _laserScale = 1;
};

} // namespace dravelund
