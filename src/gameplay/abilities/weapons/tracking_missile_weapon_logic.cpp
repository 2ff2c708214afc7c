/*
 * Launches homing missiles one at a time with a wait after each, and stops early if the owner does
 * not survive the wait. An empty target list ends the routine before anything is drawn from it.
 */
#include "gameplay/abilities/weapons/tracking_missile_weapon_logic.h"

#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/tracking_missile.h"

namespace dravelund {

void TrackingMissileBaseWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("trackingMissileWeaponProjectile", TrackingMissileWeaponProjectile).Required();
    fields("missilesCount", _missilesCount).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0.01f);
}

Routine TrackingMissileBaseWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    for (int left = _missilesCount + ExtraProjectiles(owner); left > 0; --left) {
        // One draw serves both the controller and the launch direction, so a missile sets off
        // toward the enemy it will hunt. Later missiles draw again and may share a target.
        const EntityProximityItem target = SampleOne(targets);
        Launch<TrackingMissileProjectileController>(
            *TrackingMissileWeaponProjectile, owner,
            [&](TrackingMissileProjectileController& controller, Entity) { controller.Setup(target.Entity); },
            MuzzleOf(owner, verticalOffset), target.EntityPosition);
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

} // namespace dravelund
