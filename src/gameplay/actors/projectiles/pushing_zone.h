#pragma once

#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

class ExpandZoneVfxController;
class GZoneEntityComponent;

// A harmless circle that grows through the projectile's lifetime and pushes the other teams ahead of it.
class PushingZoneProjectileController : public ProjectileController {
public:
    void Describe(Fields& fields) override;
    void SetParameters(float finishRadius, float force);
    void SetProjectile(Entity projectileEntity, Vec2 position, Vec2 targetPosition) override;

private:
    bool _showAwakeColliders() const override { return false; }

    Ref<GZoneEntityComponent> _gZone;
    Ref<ExpandZoneVfxController> _vfx;
    float _finishRadius = 0;
    float _force = 0;
    float _duration = 0; // The shot's lifetime, which the zone grows over.
};

class PlayerExpandZoneProjectileData
    : public ProjectileKind<PushingZoneProjectileController,
                            UnusedFields{.Damage = true, .Speed = true, .Knockback = true, .Penetration = true}> {};

} // namespace dravelund
