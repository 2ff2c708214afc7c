/*
 * Fires laser beams one after another, each toward an enemy drawn afresh from the list. Every pass
 * takes the owner's position anew, lets the aim be modified, launches the beam and fastens it to
 * the owner, then waits. The volley ends early once the owner fails the survival check.
 */
#include "gameplay/abilities/weapons/sunray_weapon_logic.h"

#include "core/ecs/destruction/hierarchy.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_direction.h"
#include "gameplay/actors/projectiles/vareroz_projectiles.h"
#include "gameplay/combat/projectiles/projectile_components.h"

namespace dravelund {

void SunrayWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("laserProjectile", LaserProjectile).Required();
    fields("laserLength", _laserLength).AtLeast(0.1f);
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).Positive();
    fields("fireDotModifier", _fireDotModifier);
}

Routine SunrayWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    for (int left = _projectileCount + ExtraProjectiles(owner); left > 0; --left) {
        const Vec2 start = PositionOf(owner);
        // The draw is made on each pass, so one enemy may be picked several times. The aim is
        // worked out from the owner's position without the vertical offset.
        const Vec2 aim = GetModifiedTargetPosition(owner, start, SampleOne(targets).EntityPosition);
        const Entity laser = Launch<BlastingLaserProjectileController>(
            *LaserProjectile, owner,
            [&](BlastingLaserProjectileController& controller, Entity entity) {
                controller.SetLaserScale(_laserLength);
                entity.Set(ProjectileFireDotEffectOnHitComponent{_fireDotModifier});
            },
            start + Vec2(0, verticalOffset), aim);
        // Uses the same offset as the launch point, so the beam keeps its place on the owner as it
        // moves.
        SetParent(laser, owner, {0, verticalOffset});
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

} // namespace dravelund
