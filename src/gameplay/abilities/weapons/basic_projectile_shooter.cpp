/*
 * Fires a burst as a coroutine that pauses between shots and gives up once Survives says no.
 */
#include "gameplay/abilities/weapons/basic_projectile_shooter.h"

#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

void BasicProjectileShooter::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectile", _projectile).Required();
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
}

Routine BasicProjectileShooter::Fire(Entity owner, Targets targets, float) {
    if (targets.IsEmpty()) {
        InvokeProjectileCreation(_projectile->CreateProjectile(owner, PositionOf(owner), PositionOf(owner), 1, 0));
        co_return;
    }
    // The count is fixed when the burst starts. A count of 1 with 2 extra makes 3 shots, at 0, 0.5
    // and 1 second with the default delay, and the routine ends at 1.5, since it also waits after
    // the last.
    for (int left = _projectileCount + ExtraProjectiles(owner); left > 0; --left) {
        // The muzzle follows the owner, but the aim is where the target stood when the list was
        // made.
        Launch(*_projectile, owner, PositionOf(owner), SampleOne(targets).EntityPosition);
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

} // namespace dravelund
