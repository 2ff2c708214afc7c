/*
 * Fires a burst of spheres at the one target that was nearest when the burst began. Start and end
 * points are scattered afresh for each sphere round the muzzle and the target's current position,
 * so the burst follows a moving target but does not switch to another.
 */
#include "gameplay/abilities/weapons/saint_sphere_ability_logic.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

void SaintSphereAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("spread", _spread).AtLeast(0);
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).Positive();
    fields("projectile", _projectile).Required();
}

Routine SaintSphereAbilityLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    const Entity locked = targets.Nearest().Entity;
    for (int left = _projectileCount + ExtraProjectiles(owner); left > 0; --left) {
        // Either may have died during the wait below, and both positions are read next.
        if (owner.IsDead() || locked.IsDead()) co_return;
        const Vec2 start = RandomOffset(MuzzleOf(owner, verticalOffset), StartSpread);
        const Vec2 end = RandomOffset(PositionOf(locked), _spread);
        Launch(*_projectile, owner, start, end);
        co_await TimeTracker::WaitForSeconds(_delayBetweenShots);
    }
}

} // namespace dravelund
