/*
 * Lays lines of small sound zones in fans that either grow out from the boss or close in towards
 * it. Fire works out the angle step, a queue method starts each line as its own routine in the
 * owner's world, and LayLine places the zones with a wait after each. LayLine handles only spacing
 * and timing; the ZoneMaker it is given does the launching, which ends in LaunchZone for both
 * attacks. Queue and line check Survives separately, so each stops by itself.
 */
#include "gameplay/abilities/bosses/sound_zone_lines.h"

#include "core/ecs/world_space.h"
#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/arachnotron_projectiles.h"

#include <cmath>

namespace dravelund {
namespace {

// The zero check keeps two coinciding points from producing a division by zero; the result is then
// no direction at all.
Vec2 UnitOr0(Vec2 vector) {
    return SqrLength(vector) > 0 ? vector / Length(vector) : Vec2();
}

// The divisor is the number of gaps, one less than the lines: 90 over 4 lines is 30. A single line
// gets 0.
float Step(float spread, int count) {
    return count < 2 ? 0 : spread / static_cast<float>(count - 1);
}

Vec2 Turned(Vec2 direction, float degrees) {
    return RotateVector(direction, degrees * Deg2Rad);
}

} // namespace

void SoundWavePartWeaponLogic::ShotPartData::Describe(Fields& fields) {
    fields("spreadAngleDeg", SpreadAngleDeg).Between(0, 360);
    fields("bulletsCount", BulletsCount).AtLeast(0);
    fields("delayBetweenShots", DelayBetweenShots).AtLeast(0);
}

// The ZoneMaker is taken by value so that the coroutine's frame owns it across the waits. The
// callers pass a temporary lambda and return at once, so a reference to it would dangle.
Routine SoundZoneLinesLogic::LayLine(Entity owner, Vec2 start, Vec2 target, int zones, float spacing, float delay,
                                     ZoneMaker create) {
    const Vec2 ownerPosition = PositionOf(owner);
    const Vec2 direction = UnitOr0(target - start);
    for (int k = 0; k < zones; ++k) {
        // With a spacing of 1.5 the zones stand 1.5, 3 and 4.5 from `start`. If `start` and
        // `target` coincide, the direction is zero and the zones all fall on `start`.
        create(start + direction * (spacing * static_cast<float>(k + 1)), ownerPosition);
        if (!co_await Survives(owner, delay)) co_return;
    }
}

Entity SoundZoneLinesLogic::LaunchZone(SoundWavePartProjectileData& zone, Entity owner, Vec2 startPosition,
                                       Vec2 targetPosition, float zoneRadius, Vec2 ownerPosition, float gForce) {
    return Launch<SoundWavePartController>(
        zone, owner,
        [zoneRadius, ownerPosition, gForce](SoundWavePartController& part, Entity) {
            part.Setup(zoneRadius, ownerPosition, gForce);
        },
        startPosition, targetPosition);
}

void SoundWavePartWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("zoneRadius", _zoneRadius).Positive();
    fields("shots", _shots).NotEmpty();
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("shootLineDelay", _shootLineDelay).AtLeast(0);
    // Must stay above zero, as ShootLine divides by it to get the number of zones.
    fields("shootLineDistance", _shootLineDistance).Positive();
    fields("moveDistance", _moveDistance).AtLeast(0);
    fields("gForce", _gForce);
    fields("soundWavePartProjectileData", _soundWavePartProjectileData).Required();
}

Routine SoundWavePartWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    for (const ShotPartData& fan : _shots) {
        const int count = fan.BulletsCount + ExtraProjectiles(owner);
        const Vec2 direction = targets.Nearest().EntityPosition - PositionOf(owner);
        // Awaited, so the fans follow one another, though lines of an earlier fan may still be
        // growing when the next begins.
        co_await ShootQueueFromCenterToOutwards(count, owner, verticalOffset, Step(fan.SpreadAngleDeg, count),
                                                direction, fan.DelayBetweenShots);
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

// Even counts use whole steps as well, as the fans of bullets do.
Routine SoundWavePartWeaponLogic::ShootQueueFromCenterToOutwards(int bulletsCount, Entity owner, float verticalOffset,
                                                                 float angleStep, Vec2 partShotDirection,
                                                                 float delayBeforeShoot) {
    // The middle line goes first and has its own wait; an even count skips both and begins with
    // the innermost pair.
    if (bulletsCount % 2 == 1) {
        const Vec2 start = MuzzleOf(owner, verticalOffset);
        Start(owner.World(), ShootLine(owner, start, start + partShotDirection));
        if (!co_await Survives(owner, delayBeforeShoot)) co_return;
    }
    for (int i = 1; i <= bulletsCount / 2; ++i) {
        // Both lines of a pair share this start and a single delay, while the next pair starts
        // from wherever the muzzle is by then.
        const Vec2 start = MuzzleOf(owner, verticalOffset);
        const float degrees = static_cast<float>(i) * angleStep;
        Start(owner.World(), ShootLine(owner, start, start + Turned(partShotDirection, degrees)));
        Start(owner.World(), ShootLine(owner, start, start + Turned(partShotDirection, -degrees)));
        if (!co_await Survives(owner, delayBeforeShoot)) co_return;
    }
}

Routine SoundWavePartWeaponLogic::ShootLine(Entity owner, Vec2 startPosition, Vec2 targetPosition) {
    // A move distance of 7 at a spacing of 2 rounds up to 4 zones, the last one 8 out. A distance
    // of 0 lays none.
    const int zones = static_cast<int>(std::ceil(_moveDistance / _shootLineDistance));
    return LayLine(owner, startPosition, targetPosition, zones, _shootLineDistance, _shootLineDelay,
                   [this, owner](Vec2 at, Vec2 ownerPosition) { CreateProjectile(owner, at, at, ownerPosition); });
}

void SoundWavePartWeaponLogic::CreateProjectile(Entity owner, Vec2 startPosition, Vec2 targetPosition,
                                                Vec2 ownerPosition) {
    LaunchZone(*_soundWavePartProjectileData, owner, startPosition, targetPosition, _zoneRadius, ownerPosition,
               _gForce);
}

void SoundFlowWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("zoneRadius", _zoneRadius).Positive();
    fields("projectilesCount", _projectilesCount).AtLeast(0);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("spreadAngleDeg", _spreadAngleDeg).Between(0, 360);
    fields("stopDistanceToCharacter", _stopDistanceToCharacter).AtLeast(0);
    fields("distanceToOwner", _distanceToOwner).AtLeast(0);
    fields("shootLineDelay", _shootLineDelay).AtLeast(0);
    fields("shootLineDistance", _shootLineDistance).Positive();
    fields("gForce", _gForce);
    fields("soundWavePartProjectileData", _soundWavePartProjectileData).Required();
}

Routine SoundFlowWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    const int count = _projectilesCount + ExtraProjectiles(owner);
    const Vec2 centre = MuzzleOf(owner, verticalOffset);
    // Unit length matters here, unlike in the outward fan: the queue multiplies it by distances
    // measured from the muzzle. It is fixed for the whole fan.
    const Vec2 direction = UnitOr0(targets.Nearest().EntityPosition - centre);
    co_await ShootQueueFromOutwardsToCenter(count, owner, verticalOffset, Step(_spreadAngleDeg, count), direction,
                                            _delayBetweenShots);
}

Routine SoundFlowWeaponLogic::ShootQueueFromOutwardsToCenter(int bulletsCount, Entity owner, float verticalOffset,
                                                             float angleStep, Vec2 partShotDirection,
                                                             float delayBeforeShoot) {
    const auto line = [&](Vec2 direction) {
        // Read per line, so the fan moves along with the boss while its angles stay as they were.
        const Vec2 centre = MuzzleOf(owner, verticalOffset);
        Start(owner.World(),
              CreateLine(owner, centre + direction * _distanceToOwner, centre + direction * _stopDistanceToCharacter));
    };
    for (int i = bulletsCount / 2; i >= 1; --i) {
        const float degrees = static_cast<float>(i) * angleStep;
        line(Turned(partShotDirection, degrees));
        line(Turned(partShotDirection, -degrees));
        if (!co_await Survives(owner, delayBeforeShoot)) co_return;
    }
    // Nothing comes after the middle line, so there is no wait behind it.
    if (bulletsCount % 2 == 1) line(partShotDirection);
}

Routine SoundFlowWeaponLogic::CreateLine(Entity owner, Vec2 startPosition, Vec2 targetPosition) {
    // From 12 in to 4 at a spacing of 3 gives 3 zones, at 9, 6 and 3: rounding up can carry the
    // last one past the stop distance, by less than one spacing.
    const int zones = static_cast<int>(std::ceil((_distanceToOwner - _stopDistanceToCharacter) / _shootLineDistance));
    return LayLine(owner, startPosition, targetPosition, zones, _shootLineDistance, _shootLineDelay,
                   [this, owner](Vec2 at, Vec2 ownerPosition) { CreateProjectile(owner, at, ownerPosition); });
}

void SoundFlowWeaponLogic::CreateProjectile(Entity owner, Vec2 startPosition, Vec2 ownerPosition) {
    // The start serves as the target too, so the zone stays where it is laid.
    LaunchZone(*_soundWavePartProjectileData, owner, startPosition, startPosition, _zoneRadius, ownerPosition, _gForce)
        .Del<DestroyOnExitWorldSpaceTag>();
}

} // namespace dravelund
