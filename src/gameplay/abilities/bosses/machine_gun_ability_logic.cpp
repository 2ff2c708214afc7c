/*
 * Plays a list of salvos and pauses in order, each awaited before the next begins. A salvo cycles
 * through the muzzle offsets and works out position, facing and aim again for each bullet, so it
 * follows both owner and target as they move. GetDuration adds up the same parts without firing,
 * from their configured counts and delays.
 */
#include "gameplay/abilities/bosses/machine_gun_ability_logic.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/utils/math_extensions.h"
#include "core/utils/screen_orientation_extensions.h"
#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/combat/projectiles/projectile_data.h"

#include <numeric>

namespace dravelund {

void MachineGunShotPart::Describe(Fields& fields) {
    fields("shotType", _shotType);
    fields("bulletsCount", _bulletsCount).AtLeast(0);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("spreadAngleDeg", _spreadAngleDeg).Between(0, 360);
    fields("skipDuration", _skipDuration).AtLeast(0);
}

float MachineGunShotPart::PlannedDuration() const {
    // The wait after the last bullet counts too, as DefaultShot makes it: 10 bullets at 0.1 s plan
    // for 1 s.
    if (IsDefaultType()) return _delayBetweenShots * static_cast<float>(_bulletsCount);
    if (IsSkipType()) return _skipDuration;
    throw Error("{0} is out of range: {1}", "shotType", static_cast<int>(_shotType));
}

void MachineGunAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("shotParts", _shotParts).NotEmpty();
    fields("shotOffsets", _shotOffsets).NotEmpty();
    fields("bulletProjectileData", _bulletProjectileData).Required();
}

float MachineGunAbilityLogic::GetDuration() const {
    // The start value must be a float: with an int the running sum would lose its fraction at
    // every part.
    return std::accumulate(_shotParts.begin(), _shotParts.end(), 0.f,
                           [](float sum, const MachineGunShotPart& part) { return sum + part.PlannedDuration(); });
}

Vec2 MachineGunAbilityLogic::GetVerticalDirection(Vec2 ownerPosition, Vec2 targetPosition) {
    return ownerPosition.y > targetPosition.y ? Vec2(0, -1) : Vec2(0, 1);
}

Routine MachineGunAbilityLogic::Fire(Entity owner, Targets targets, float) {
    if (targets.IsEmpty()) co_return;
    for (const MachineGunShotPart& part : _shotParts) {
        // A salvo or pause returns the same way whether or not the owner died in it, so this check
        // is what stops the later parts.
        if (owner.IsDead()) co_return;
        if (part.IsDefaultType()) {
            co_await DefaultShot(part, owner, targets);
        } else if (part.IsSkipType()) {
            co_await SkipShot(part);
        } else {
            throw Error("{0} is out of range: {1}", "shotType", static_cast<int>(part.ShotType()));
        }
    }
}

Routine MachineGunAbilityLogic::DefaultShot(MachineGunShotPart part, Entity owner, Targets targets) {
    if (_shotOffsets.empty()) throw Error("{0} has no muzzle offsets", Name());
    // The extra projectiles are added to every salvo, not shared out among them.
    const int count = part.BulletsCount() + ExtraProjectilesRounded(owner);
    const float spread = DegToRad(part.SpreadAngleDeg());
    // The entity is kept rather than its position, so portrait aim can switch between up and down
    // within a salvo.
    const Entity target = targets.Nearest().Entity;
    for (int i = 0; i < count; ++i) {
        const Vec2 facing = FacingOf(owner);
        // The cycle starts again from the first muzzle in each salvo.
        const Vec2 offset = _shotOffsets[static_cast<std::size_t>(i) % _shotOffsets.size()];
        const Vec2 position = PositionOf(owner);
        // Ends the salvo in either orientation, and comes before the target's position is read.
        // Later salvos end here too, while pauses still run their time.
        if (target.IsDead()) co_return;
        const Vec2 muzzle(position.x + facing.x * offset.x, position.y + offset.y);
        const Vec2 direction =
            IsLandscape(GetScreenOrientation()) ? facing : GetVerticalDirection(muzzle, PositionOf(target));
        // Half the width falls on each side: 30 degrees scatter a bullet by up to 15 either way.
        const Vec2 scattered = RotateVector(direction, Random::Range(-spread / 2, spread / 2));
        Launch(*_bulletProjectileData, owner, muzzle, muzzle + scattered);
        if (!co_await Survives(owner, part.DelayBetweenShots())) co_return;
    }
}

Routine MachineGunAbilityLogic::SkipShot(const MachineGunShotPart& part) {
    // Hands back the wait itself and is no coroutine, so the part is read before the call returns
    // and the reference need not outlive it.
    return TimeTracker::TaskWaitForSeconds(part.SkipDuration());
}

} // namespace dravelund
