/*
 * Runs two timed boss attacks: beams attached to their owner, and homing missiles fired after a
 * warning. Both fix their number of shots up front, extra projectiles included, then pick a target
 * anew for each shot and pass a setup callback to Launch that hands the projectile its own
 * settings. Both stop between shots once the owner is dead.
 */
#include "gameplay/abilities/bosses/helicopter_attacks.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/helicopter_projectiles.h"
#include "kit/view/view_events.h"

namespace dravelund {

void HelicopterBigLaserAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectileCount", _projectileCount).AtLeast(0);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("laserWidth", _laserWidth).Positive();
    fields("laserHeight", _laserHeight).Positive();
    fields("chargeDuration", _chargeDuration).AtLeast(0);
    fields("bigLaserProjectileData", _bigLaserProjectileData).Required();
}

Routine HelicopterBigLaserAbilityLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    const int count = _projectileCount + ExtraProjectiles(owner);
    const auto setup = [this](BigLaserProjectileController& laser, Entity) {
        laser.SetLaserSize(_laserWidth, _laserHeight, _chargeDuration);
    };
    for (int i = 0; i < count; ++i) {
        // Each beam samples its own target, so with several targets one attack can spread over
        // them.
        const Vec2 aim = SampleOne(targets).EntityPosition;
        const Entity beam = Launch<BigLaserProjectileController>(*_bigLaserProjectileData, owner, setup,
                                                                 MuzzleOf(owner, verticalOffset), aim);
        // Parented at the muzzle's height, so the beam follows the owner after launch instead of
        // staying where it was fired.
        SetParent(beam, owner, {0, verticalOffset});
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

void HomingMissileWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("missilesCount", _missilesCount).AtLeast(0);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("pursuitTime", _pursuitTime).Positive();
    fields("shootOffsets", _shootOffsets).NotEmpty();
    fields("aimAnimationDuration", _aimAnimationDuration).AtLeast(0);
    fields("delayBeforeShoot", _delayBeforeShoot).AtLeast(0);
    fields("homingMissileProjectileData", _homingMissileProjectileData).Required();
}

Routine HomingMissileWeaponLogic::Fire(Entity owner, Targets targets, float) {
    if (targets.IsEmpty() || targets.Nearest().Entity.IsDead()) co_return;
    // The launcher index below is a remainder by this size, which must not be zero.
    if (_shootOffsets.empty()) throw Error("{0} has no launchers", Name());
    // The mark goes up before the delay, which gives the warning its time. Only the nearest target
    // is marked, though each missile samples its own from all of them.
    targets.Nearest().Entity.Set(CreateAimEvent{_aimAnimationDuration});
    const int count = _missilesCount + ExtraProjectiles(owner);
    if (!co_await Survives(owner, _delayBeforeShoot)) co_return;
    const float pursuit = _pursuitTime;
    const auto setup = [pursuit](HomingMissileProjectileController& missile, Entity) { missile.Setup(pursuit); };
    for (int i = 0; i < count; ++i) {
        // The wait at the loop's end does not report a death, so the owner is checked here before
        // its position is read.
        if (owner.IsDead()) co_return;
        const Vec2 facing = FacingOf(owner);
        // Launchers repeat in order: with 3 offsets, the fourth missile leaves from the first
        // again.
        const Vec2 offset = _shootOffsets[static_cast<std::size_t>(i) % _shootOffsets.size()];
        const Vec2 position = PositionOf(owner);
        // Only x follows the facing: an offset of (2, 1) with facing x at -1 puts the launcher 2
        // to the left and still 1 up.
        const Vec2 launcher(position.x + facing.x * offset.x, position.y + offset.y);
        Launch<HomingMissileProjectileController>(*_homingMissileProjectileData, owner, setup, launcher,
                                                  SampleOne(targets).EntityPosition);
        co_await TimeTracker::TaskWaitForSeconds(_delayBetweenShots);
    }
}

} // namespace dravelund
