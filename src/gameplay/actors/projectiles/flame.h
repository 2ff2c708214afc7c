#pragma once

#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

class SheetAnimator;

// One flame of a stream: it starts, burns and dies down, and lives at least as long as that takes. Only some flames
// of a stream carry colliders, which keeps a dense stream cheap.
class FlamethrowerProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void Setup(bool hasColliders) { _hasColliders = hasColliders; }
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

private:
    bool _showAwakeColliders() const override { return false; }
    Routine Burn();

    Ref<ColliderPack> _colliders;
    Ref<SheetAnimator> _animator;
    bool _hasColliders = false;
};

class FlamethrowerProjectileData : public ProjectileKind<FlamethrowerProjectileController> {};

} // namespace dravelund
