#pragma once

#include "engine/base/color.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

class SheetAnimationSo;

// Dresses a bullet of the Skeleton's bullet hell as a quad of the effects group, tinted as its fan says,
// mirrored as it flies left. The kind does the flight, the hits and the lifetime.
class BulletHellProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void Setup(Color color) { _color = color; }
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

private:
    AssetRef<SheetAnimationSo> _idleAnimation;
    Color _color = Color::White;
};

class BulletHellProjectileData : public ProjectileKind<BulletHellProjectileController> {};

} // namespace dravelund
