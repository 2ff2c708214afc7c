/*
 * Fires fans of bullets one after another. Fire walks the parts and awaits each one, and
 * ShootShotPart turns a part's count and width into a step angle, fixes the aim, and hands over to
 * the routine for its firing order. Those routines all end in ShootAlong, directly or through
 * ShootPair. The aim is settled once per part, while the queued orders look up the muzzle again
 * for each shot, so a moving owner drags the fan's origin along but does not turn it.
 */
#include "gameplay/abilities/bosses/fan_ability_logic.h"

#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "gameplay/combat/projectiles/projectile_data.h"

namespace dravelund {

void ShotPartData::Describe(Fields& fields) {
    fields("spreadAngleDeg", SpreadAngleDeg).Between(0, 360);
    fields("bulletsCount", BulletsCount).AtLeast(1);
    fields("shotType", ShotType);
    fields("delayBetweenShots", DelayBetweenShots).AtLeast(0);
}

void FanAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("shotParts", _shotParts).NotEmpty();
    fields("delayBetweenParts", _delayBetweenParts).AtLeast(0);
    fields("shootDirection", _shootDirection);
    fields("bulletProjectileData", _bulletProjectileData).Required();
}

Routine FanAbilityLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    // Each part is awaited to its end before the delay starts, so fans never overlap. A queued
    // part also returns early when the owner dies, and the check after the delay then keeps the
    // next part from firing.
    for (const ShotPartData& part : _shotParts) {
        co_await ShootShotPart(owner, targets.Nearest().EntityPosition, part, verticalOffset);
        if (!co_await Survives(owner, _delayBetweenParts)) co_return;
    }
}

// The part comes by value, so the routine keeps its own copy across its waits.
Routine FanAbilityLogic::ShootShotPart(Entity owner, Vec2 targetPosition, ShotPartData part, float verticalOffset) {
    const int count = part.BulletsCount + ExtraProjectilesRounded(owner);
    const Vec2 direction = GetShootDirection(owner, targetPosition);
    // The outermost bullets lie on the fan's edges.
    const float spread = part.SpreadAngleDeg * Deg2Rad;
    // n bullets leave n - 1 gaps: 4 bullets over 30 degrees step by 10 and start 15 off the
    // middle, at 15, 5, -5 and -15. A lone bullet has no gap, so the guard avoids a division by
    // zero and sends it straight along the aim.
    const float step = count < 2 ? 0 : spread / static_cast<float>(count - 1);
    const float edge = count < 2 ? 0 : spread / 2;
    const float delay = part.DelayBetweenShots;
    switch (part.ShotType) {
    case ShotType::Simultaneously:
        // Positive angles turn counter-clockwise, so starting at the positive edge with a negative
        // step sweeps clockwise, from left to right as seen along the aim. The opposite order
        // flips both signs.
        ShootSimultaneously(count, owner, direction, edge, -step, MuzzleOf(owner, verticalOffset));
        break;
    case ShotType::QueueFromLeftToRight:
        co_await ShootQueueSideFromSide(count, owner, verticalOffset, edge, -step, direction, delay);
        break;
    case ShotType::QueueFromRightToLeft:
        co_await ShootQueueSideFromSide(count, owner, verticalOffset, -edge, step, direction, delay);
        break;
    case ShotType::QueueFromCenterToOutwards:
        co_await ShootQueueFromCenterToOutwards(count, owner, verticalOffset, step, direction, delay);
        break;
    case ShotType::QueueFromOutwardsToCenter:
        co_await ShootQueueFromOutwardsToCenter(count, owner, verticalOffset, step, direction, delay);
        break;
    }
}

void FanAbilityLogic::ShootSimultaneously(int bulletsCount, Entity owner, Vec2 partShotDirection, float startAngle,
                                          float angleStep, Vec2 startPosition) {
    for (int i = 0; i < bulletsCount; ++i)
        ShootAlong(owner, startPosition,
                   RotateVector(partShotDirection, startAngle + static_cast<float>(i) * angleStep));
}

Routine FanAbilityLogic::ShootQueueSideFromSide(int bulletsCount, Entity owner, float verticalOffset, float startAngle,
                                                float angleStep, Vec2 partShotDirection, float delayBeforeShoot) {
    for (int i = 0; i < bulletsCount; ++i) {
        // The muzzle is read inside the loop because the owner may have moved during the wait.
        ShootAlong(owner, MuzzleOf(owner, verticalOffset),
                   RotateVector(partShotDirection, startAngle + static_cast<float>(i) * angleStep));
        if (!co_await Survives(owner, delayBeforeShoot)) co_return;
    }
}

Routine FanAbilityLogic::ShootQueueFromCenterToOutwards(int bulletsCount, Entity owner, float verticalOffset,
                                                        float angleStep, Vec2 partShotDirection,
                                                        float delayBeforeShoot) {
    // Only an odd count has a bullet on the aim itself; an even one starts with its first pair.
    if (bulletsCount % 2 == 1) {
        ShootAlong(owner, MuzzleOf(owner, verticalOffset), partShotDirection);
        if (!co_await Survives(owner, delayBeforeShoot)) co_return;
    }
    // Halving drops the middle bullet: 5 bullets over 30 degrees step by 7.5 and give pairs at 7.5
    // and 15.
    for (int i = 1; i <= bulletsCount / 2; ++i) {
        ShootPair(owner, MuzzleOf(owner, verticalOffset), partShotDirection, static_cast<float>(i) * angleStep);
        if (!co_await Survives(owner, delayBeforeShoot)) co_return;
    }
}

Routine FanAbilityLogic::ShootQueueFromOutwardsToCenter(int bulletsCount, Entity owner, float verticalOffset,
                                                        float angleStep, Vec2 partShotDirection,
                                                        float delayBeforeShoot) {
    for (int i = bulletsCount / 2; i >= 1; --i) {
        ShootPair(owner, MuzzleOf(owner, verticalOffset), partShotDirection, static_cast<float>(i) * angleStep);
        if (!co_await Survives(owner, delayBeforeShoot)) co_return;
    }
    // Reached only if the owner outlived the wait after the innermost pair.
    if (bulletsCount % 2 == 1) ShootAlong(owner, MuzzleOf(owner, verticalOffset), partShotDirection);
}

void FanAbilityLogic::ShootPair(Entity owner, Vec2 origin, Vec2 direction, float angle) {
    ShootAlong(owner, origin, RotateVector(direction, angle));
    ShootAlong(owner, origin, RotateVector(direction, -angle));
}

void FanAbilityLogic::ShootAlong(Entity owner, Vec2 origin, Vec2 direction) {
    // Launch takes a point to aim at, not a direction, so the direction is added to the origin.
    Launch(*_bulletProjectileData, owner, origin, origin + direction);
}

// An owner that stands exactly on its target has no way to aim, and the attack ends there.
Vec2 FanAbilityLogic::GetShootDirection(Entity owner, Vec2 targetPosition) const {
    // Facing mode returns before the target is looked at, so it cannot fail on a target underfoot.
    if (_shootDirection != ShootDirection::TargetDirection) return FacingOf(owner);
    // Measured from the owner's position and not from the muzzle, so a raised muzzle fires
    // parallel to this line.
    const Vec2 toTarget = targetPosition - PositionOf(owner);
    if (SqrLength(toTarget) == 0) throw Error("{0} has no aim: its target stands on its owner", Name());
    return toTarget / Length(toTarget);
}

} // namespace dravelund
