/*
 * Fires a ring of lasers in one go, centred on the owner. Fire launches each one, turns it to its
 * share of the circle, works out its spin from its lifetime and fastens it to the owner. The
 * targets passed in play no part.
 */
#include "gameplay/abilities/weapons/spinning_laser_logic.h"

#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/physics/motion_components.h"
#include "core/ecs/transforms/transform_components.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/laser.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {

void SpinningLaserLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("combatLaserProjectileData", CombatLaserProjectileData).Required();
    fields("projectilesCount", _projectilesCount).AtLeast(1);
    fields("laserLength", _laserLength).AtLeast(0.1f);
    fields("rotationAngle", _rotationAngle);
    fields("fireDotModifier", _fireDotModifier);
}

Routine SpinningLaserLogic::Fire(Entity owner, Targets, float verticalOffset) {
    const Vec2 centre = PositionOf(owner);
    const float start = Random::Range(-2 * Pi, 2 * Pi);
    const int count = _projectilesCount + ExtraProjectiles(owner);
    for (int i = 0; i < count; ++i) {
        const Entity laser = Launch<LaserProjectileController>(
            *CombatLaserProjectileData, owner,
            [&](LaserProjectileController& controller, Entity entity) {
                controller.SetLaserScale(_laserLength);
                entity.Set(ProjectileFireDotEffectOnHitComponent{_fireDotModifier});
            },
            centre, centre);
        const float lifetime = laser.Get<LifetimeComponent>().Lifetime;
        // The lasers share one random start, so their spacing stays even: four of them stand 0,
        // 90, 180 and 270 degrees on from it.
        laser.Get<RotationComponent>().SetRadAngle(start + static_cast<float>(i) / static_cast<float>(count) * 2 * Pi);
        // The sweep is spread over the whole life: 360 degrees in 3 seconds gives 120. A lifetime
        // of zero gives no spin, which also avoids dividing by it.
        laser.Set(TorqueComponent{lifetime > 0 ? _rotationAngle / lifetime : 0});
        SetParent(laser, owner, {0, verticalOffset});
    }
    // Nothing above waits, so this statement is what makes the function a coroutine.
    co_return;
}

} // namespace dravelund
