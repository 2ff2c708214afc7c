/*
 * Fires scripted bullet patterns: a list of volleys, each made of parts, and each part a fan of
 * bullets shot at once or one after another. Fire fixes the aim once per volley and awaits
 * ShootData, which works out the fan's angles and awaits each queue, so volleys and parts run in
 * sequence. Queues read the owner's position anew for each shot, while the direction stays that of
 * the volley's start. All patterns end in ShootAlong and CreateProjectile.
 */
#include "gameplay/abilities/bosses/bullet_hell_ability_logic.h"

#include "core/utils/math_extensions.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/bullet_hell.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {

void BulletHellShootPartData::Describe(Fields& fields) {
    fields("bulletsCount", _bulletsCount).AtLeast(0);
    // Turns the whole fan of the part; a positive value turns it counter-clockwise.
    fields("spreadAngleDegOffset", _spreadAngleDegOffset);
    fields("bulletsColor", _bulletsColor);
    fields("bounceCount", _bounceCount).AtLeast(0);
    fields("shotType", _shotType);
    fields("delayBetweenShoots", _delayBetweenShoots).AtLeast(0);
}

void BulletHellShootData::Describe(Fields& fields) {
    fields("parts", _parts).NotEmpty();
    fields("spreadAngleDeg", _spreadAngleDeg).Between(0, 360);
    fields("shootType", _shootType);
}

void BulletHellAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("shootsData", _shootsData).NotEmpty();
    fields("useLifetime", _useLifetime);
    fields("lifetime", _lifetime).AtLeast(0);
    fields("offset", _offset);
    fields("bulletHellProjectileData", _bulletHellProjectileData).Required();
}

Routine BulletHellAbilityLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    // Nearest is asked for below, so an empty list ends the burst before any volley.
    if (targets.IsEmpty()) co_return;
    // Read once, so a change of the stat during the burst does not alter its later volleys.
    const int extra = ExtraProjectilesRounded(owner);
    const Vec2 shootOffset(0, verticalOffset);
    // The reference stays in use across the waits. That holds because Start keeps the logic, and
    // with it this list, alive until the routine ends.
    for (const BulletHellShootData& volley : _shootsData) {
        if (owner.IsDead()) co_return;
        const Vec2 start = PositionOf(owner) + shootOffset;
        const Vec2 toTarget = targets.Nearest().EntityPosition - start;
        // Only an aimed volley needs a direction, and a zero vector has none. Other volleys go on
        // with a zero aim, which ShootData ignores.
        if (volley.ShootType() == BulletHellShootData::ShootType::ToHero && SqrLength(toTarget) == 0)
            throw Error("{0} has no aim: its target stands on its muzzle", Name());
        const Vec2 aim = SqrLength(toTarget) > 0 ? toTarget / Length(toTarget) : Vec2();
        co_await ShootData(owner, volley, extra, aim, start, shootOffset);
    }
}

Routine BulletHellAbilityLogic::ShootData(Entity owner, const BulletHellShootData& bulletHellShootData,
                                          int addBulletsCount, Vec2 shootDirection, Vec2 startPosition,
                                          Vec2 shootOffset) {
    // A volley that is not aimed at the hero is centred on straight up.
    const Vec2 direction =
        bulletHellShootData.ShootType() == BulletHellShootData::ShootType::ToHero ? shootDirection : Vec2(0, 1);
    const float spread = bulletHellShootData.SpreadAngleDeg() * Deg2Rad;
    for (const BulletHellShootPartData& part : bulletHellShootData.Parts()) {
        // The owner's extra projectiles are added to every part, not shared out among them.
        const int count = part.BulletsCount() + addBulletsCount;
        // The spread is cut into as many equal slices as there are bullets, with a bullet in the
        // middle of each. A spread of 90 degrees and 3 bullets give a step of 30 and an edge of
        // 30, hence shots at 30, 0 and -30. A full circle of 4 gives 135, 45, -45 and -135, so no
        // two bullets share a direction.
        const float step = count < 2 ? 0 : spread / static_cast<float>(count);
        // A lone bullet has a step of 0, and the formula would send it half the spread aside; it
        // has to fly down the middle.
        const float edge = count == 1 ? 0 : spread / 2 - step / 2;
        const float offset = part.SpreadAngleDegOffset() * Deg2Rad;
        switch (part.ShotType()) {
        case ShotType::Simultaneously:
            // Positive angles lie to the left, so the fan starts at its left edge and steps down.
            ShootSimultaneously(count, owner, direction, edge + offset, -step, startPosition, part);
            break;
        case ShotType::QueueFromLeftToRight:
            co_await ShootQueueSideFromSide(count, owner, direction, shootOffset, edge + offset, -step, part);
            break;
        case ShotType::QueueFromRightToLeft:
            // The mirror image: it starts at the right edge, -30 in the example above, and steps
            // up.
            co_await ShootQueueSideFromSide(count, owner, direction, shootOffset, offset - edge, step, part);
            break;
        case ShotType::QueueFromCenterToOutwards:
            co_await ShootQueueFromCenterToOutwards(count, owner, direction, shootOffset, offset, step, part);
            break;
        case ShotType::QueueFromOutwardsToCenter:
            co_await ShootQueueFromOutwardsToCenter(count, owner, direction, shootOffset, offset, step, part);
            break;
        }
        // A queue returns early when the owner dies but cannot end this loop, so the test here
        // keeps the next part from firing.
        if (owner.IsDead()) co_return;
    }
}

void BulletHellAbilityLogic::ShootSimultaneously(int bulletsCount, Entity owner, Vec2 partShotDirection,
                                                 float startAngle, float angleStep, Vec2 startPosition,
                                                 const BulletHellShootPartData& shootData) {
    for (int i = 0; i < bulletsCount; ++i)
        ShootAlong(owner, startPosition,
                   RotateVector(partShotDirection, startAngle + static_cast<float>(i) * angleStep), shootData);
}

Routine BulletHellAbilityLogic::ShootQueueSideFromSide(int bulletsCount, Entity owner, Vec2 partShotDirection,
                                                       Vec2 shotOffset, float startAngle, float angleStep,
                                                       const BulletHellShootPartData& shootData) {
    for (int i = 0; i < bulletsCount; ++i) {
        ShootAlong(owner, PositionOf(owner) + shotOffset,
                   RotateVector(partShotDirection, startAngle + static_cast<float>(i) * angleStep), shootData);
        // The wait follows the last bullet too: three bullets with a delay of 0.2 s hold up the
        // next part for 0.6 s.
        if (!co_await Survives(owner, shootData.DelayBetweenShoots())) co_return;
    }
}

Routine BulletHellAbilityLogic::ShootQueueFromCenterToOutwards(int bulletsCount, Entity owner, Vec2 partShotDirection,
                                                               Vec2 shotOffset, float startAngle, float angleStep,
                                                               const BulletHellShootPartData& shootData) {
    const Vec2 base = RotateVector(partShotDirection, startAngle);
    const bool odd = bulletsCount % 2 == 1;
    if (odd) {
        ShootAlong(owner, PositionOf(owner) + shotOffset, base, shootData);
        if (!co_await Survives(owner, shootData.DelayBetweenShoots())) co_return;
    }
    // An odd count has shot its middle bullet already and goes on in whole steps, an even one
    // straddles the middle. Five bullets give pairs at 1 and 2 steps, four give pairs at 0.5 and
    // 1.5.
    for (int i = odd ? 1 : 0; i < (bulletsCount + 1) / 2; ++i) {
        const float away = (static_cast<float>(i) + (odd ? 0.f : 0.5f)) * angleStep;
        ShootPair(owner, PositionOf(owner) + shotOffset, base, away, shootData);
        if (!co_await Survives(owner, shootData.DelayBetweenShoots())) co_return;
    }
}

Routine BulletHellAbilityLogic::ShootQueueFromOutwardsToCenter(int bulletsCount, Entity owner, Vec2 partShotDirection,
                                                               Vec2 shotOffset, float startAngle, float angleStep,
                                                               const BulletHellShootPartData& shootData) {
    const Vec2 base = RotateVector(partShotDirection, startAngle);
    const bool odd = bulletsCount % 2 == 1;
    // The same angles from the outside in: five bullets give pairs at 2 and 1 steps and then the
    // middle one, four give pairs at 1.5 and 0.5.
    for (int i = bulletsCount / 2; i >= 1; --i) {
        const float away = (static_cast<float>(i) - (odd ? 0.f : 0.5f)) * angleStep;
        ShootPair(owner, PositionOf(owner) + shotOffset, base, away, shootData);
        if (!co_await Survives(owner, shootData.DelayBetweenShoots())) co_return;
    }
    // No wait follows this shot, so after an odd count the next part starts at once.
    if (odd) ShootAlong(owner, PositionOf(owner) + shotOffset, base, shootData);
}

void BulletHellAbilityLogic::ShootPair(Entity owner, Vec2 origin, Vec2 base, float angle,
                                       const BulletHellShootPartData& shootData) {
    ShootAlong(owner, origin, RotateVector(base, angle), shootData);
    ShootAlong(owner, origin, RotateVector(base, -angle), shootData);
}

void BulletHellAbilityLogic::ShootAlong(Entity owner, Vec2 origin, Vec2 direction,
                                        const BulletHellShootPartData& shootData) {
    // The direction has length 1, so _offset is the distance from the muzzle at which the bullet
    // appears. The target one unit further on serves to give the heading: from (0, 0) along (1, 0)
    // with an offset of 0.5, the bullet starts at (0.5, 0) and aims at (1.5, 0).
    const Vec2 spawn = origin + direction * _offset;
    CreateProjectile(owner, spawn, spawn + direction, shootData);
}

void BulletHellAbilityLogic::CreateProjectile(Entity owner, Vec2 startPosition, Vec2 targetPosition,
                                              const BulletHellShootPartData& shotPartData) {
    const Color color = shotPartData.BulletsColor();
    const Entity bullet = Launch<BulletHellProjectileController>(
        *_bulletHellProjectileData, owner,
        [color](BulletHellProjectileController& controller, Entity) { controller.Setup(color); }, startPosition,
        targetPosition);
    // The setting here overrides the projectile's own: without it, any lifetime the bullet was
    // created with is removed.
    if (_useLifetime)
        bullet.Set(LifetimeComponent{_lifetime});
    else
        bullet.Del<LifetimeComponent>();
    // Set per bullet after launch, because parts that share one projectile asset may differ in
    // their bounces.
    bullet.Get<BounceOffObstacleComponent>().BounceCountLeft = shotPartData.BounceCount();
}

} // namespace dravelund
