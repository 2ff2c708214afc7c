#pragma once

#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

namespace engine {
class SpriteRenderer;
}
class SheetAnimator;

// A wave of frost that widens as it comes in, rolls on, and dies away at the end of its life.
class FreezingWaveProjectileController : public ProjectileController {
public:
    static constexpr float NarrowWidth = 0.53f;
    static constexpr float IdleWidth = 0.82f;

    void Describe(Fields& fields) override;
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;
    void ResetProjectile() override;

private:
    Routine Wave();
    void SetWidth(float width) const;

    float _targetWidth = 3.3f; // the length of the wave's front
    Ref<SheetAnimator> _sheetAnimator;
    Ref<engine::SpriteRenderer> _spriteRenderer;
};

} // namespace dravelund
