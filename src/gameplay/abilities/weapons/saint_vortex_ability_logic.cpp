/*
 * Opens one vortex at the owner's position, then sprays volleys of spheres in random directions
 * for the vortex's duration. The nearest target sets the strength of the pull, and its death or
 * the owner's stops the volleys, though the spheres are not aimed at it. CreateVortex stands apart
 * from the volleys, so a vortex can be opened with another force and without spheres.
 */
#include "gameplay/abilities/weapons/saint_vortex_ability_logic.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/events/globals.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/saint_projectiles.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/camera/camera_shaker.h"

namespace dravelund {

void SaintVortexAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("duration", _duration).Positive();
    fields("damageTickRate", _damageTickRate).Required().Positive();
    fields("pullModifier", _pullModifier);
    fields("vortexProjectile", _vortexProjectile).Required();
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).Positive();
    fields("sphereProjectile", _sphereProjectile).Required();
    fields("cameraShakingConfig", _cameraShakingConfig).Required();
}

Entity SaintVortexAbilityLogic::CreateVortex(Entity owner, float pullForce) {
    if (owner.IsDead()) return {};
    const Vec2 at = PositionOf(owner);
    const Entity vortex = Launch<SaintVortexProjectileController>(
        *_vortexProjectile, owner,
        [&](SaintVortexProjectileController& controller, Entity) {
            controller.Setup(_damageTickRate, pullForce, _duration, VortexSize);
        },
        at, at);
    return vortex;
}

Routine SaintVortexAbilityLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    const Entity locked = targets.Nearest().Entity;
    if (locked.IsDead()) co_return;
    // The minus makes a positive modifier pull: a modifier of 1 and a speed of 4 give -4. The
    // speed is read once, so later changes to it do not alter the force handed over.
    CreateVortex(owner, _pullModifier * -locked.Get<SpeedComponent>().GetClampedValue());
    const int count = _projectileCount + ExtraProjectiles(owner);
    // Time is counted in nominal delays, not measured: a duration of 3 with a delay of 0.5 gives 6
    // volleys, at 0 to 2.5.
    for (float time = 0; time < _duration && owner.IsAlive() && locked.IsAlive(); time += _delayBetweenShots) {
        const Vec2 muzzle = MuzzleOf(owner, verticalOffset);
        for (int i = 0; i < count; ++i)
            Launch(*_sphereProjectile, owner, muzzle, muzzle + RotateVector(UP, Random::Value() * 6.28319f));
        Globals<ShakeCameraEvent>::Publish(owner.World(), {_cameraShakingConfig});
        co_await TimeTracker::TaskWaitForSeconds(_delayBetweenShots);
    }
}

} // namespace dravelund
