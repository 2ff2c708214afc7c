/*
 * Runs five boss attacks: scattered bombs, rings centred on the boss, two fans of sound zone
 * lines, and a single spike. Describe binds the tunable fields with their bounds, and Fire reads
 * them as a coroutine. Between launches the repeating attacks await Survives, and a false result
 * ends them. The two fans start their lines as separate routines, and both kinds of line go
 * through LayLine, which places the zones one by one.
 */
#include "gameplay/abilities/bosses/sound_attacks.h"

#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/ecs/filter.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/projectiles/arachnotron_projectiles.h"
#include "gameplay/combat/world/world_components.h"

namespace dravelund {
namespace {

// A zero vector comes back as zero instead of being divided by its zero length; (3, 4) gives (0.6,
// 0.8).
Vec2 UnitOr0(Vec2 vector) {
    return SqrLength(vector) > 0 ? vector / Length(vector) : Vec2();
}

// For an odd count this puts the outermost lines `spread` degrees apart: 60 over 5 lines is a step
// of 15. Below two lines there is no gap, and the early 0 avoids dividing by zero.
float Step(float spread, int count) {
    return count < 2 ? 0 : spread / static_cast<float>(count - 1);
}

Vec2 Turned(Vec2 direction, float degrees) {
    return RotateVector(direction, degrees * Deg2Rad);
}

} // namespace

void SoundBombAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectileCount", _projectileCount).AtLeast(0);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("spreadAngleDeg", _spreadAngleDeg).Between(0, 360);
    fields("hatchTime", _hatchTime).AtLeast(0);
    fields("enemies", _enemies);
    fields("triggerZoneSize", _triggerZoneSize).Positive();
    fields("gForce", _gForce);
    fields("voidZoneSize", _voidZoneSize).Positive();
    fields("projectile", _projectile).Required();
}

Routine SoundBombAbilityLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    const int live = Filter<SoundBombTag>(WorldProvider::GameWorld()).Count();
    // The cap covers the whole game world, not one boss. With 28 bombs alive and 5 asked for,
    // min(5, 30 - 28) throws 2; with no room left the loop is skipped.
    const int count = std::min(_projectileCount + ExtraProjectiles(owner), MAX_VOID_BOMBS_COUNT - live);
    // The AI always has a target; without one, a point one unit from the origin serves.
    const Vec2 aim = targets.IsEmpty() ? Random::OnUnitCircle() : targets.Nearest().EntityPosition;
    const auto setup = [this](SoundBombProjectileController& bomb, Entity) {
        bomb.Setup(_gForce, _voidZoneSize, _triggerZoneSize, _hatchTime, _enemies);
    };
    for (int i = 0; i < count; ++i) {
        // The muzzle is read again for each bomb while the aim stays fixed, so a boss that moves
        // during the volley throws from new places around the same point.
        const Vec2 origin = MuzzleOf(owner, verticalOffset);
        const float reach = Random::Range(0.8f, 1.2f);
        const float degrees = Random::Range(-_spreadAngleDeg / 2, _spreadAngleDeg / 2);
        // With the hero 10 units off and a spread of 30, the bomb is thrown 8 to 12 units out and
        // up to 15 degrees to either side.
        const Vec2 throwTo = origin + Turned((aim - origin) * reach, degrees);
        const Entity bomb = Launch<SoundBombProjectileController>(*_projectile, owner, setup, origin, throwTo);
        bomb.Get<SoundBombTag>();
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

void SoundWaveAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("finishRadius", _finishRadius).Positive();
    fields("projectilesCount", _projectilesCount).AtLeast(0);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("soundWaveProjectileData", _soundWaveProjectileData).Required();
}

Routine SoundWaveAbilityLogic::Fire(Entity owner, Targets, float) {
    const int count = _projectilesCount + ExtraProjectiles(owner);
    const float radius = _finishRadius;
    const auto setup = [radius](SoundWaveProjectileController& wave, Entity) { wave.Setup(radius); };
    for (int i = 0; i < count; ++i) {
        // Read for each ring, so a moving boss leaves rings with different centres.
        const Vec2 position = PositionOf(owner);
        Launch<SoundWaveProjectileController>(*_soundWaveProjectileData, owner, setup, position, position, 0);
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

void SoundWavePartWeaponLogic::ShotPartData::Describe(Fields& fields) {
    fields("spreadAngleDeg", SpreadAngleDeg).Between(0, 360);
    fields("bulletsCount", BulletsCount).AtLeast(0);
    fields("delayBetweenShots", DelayBetweenShots).AtLeast(0);
}

void SoundZoneLinesLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("zoneRadius", _zoneRadius).Positive();
    fields("shootLineDelay", _shootLineDelay).AtLeast(0);
    fields("shootLineDistance", _shootLineDistance).Positive();
    fields("gForce", _gForce);
    fields("soundWavePartProjectileData", _soundWavePartProjectileData).Required();
}

Routine SoundZoneLinesLogic::LayLine(Entity owner, Vec2 start, Vec2 target, int zones, bool outlivesTheWorld) {
    // Read once before the first wait, so the zones of one line share a centre even if the boss
    // walks on.
    const Vec2 ownerPosition = PositionOf(owner);
    const Vec2 direction = UnitOr0(target - start);
    const auto setup = [this, ownerPosition](SoundWavePartController& part, Entity) {
        part.Setup(_zoneRadius, ownerPosition, _gForce);
    };
    for (int k = 0; k < zones; ++k) {
        // The first zone lies one step out, not on `start`: at a distance of 2, three zones stand
        // at 2, 4 and 6. How far away `target` is does not matter, only its direction.
        const Vec2 at = start + direction * (_shootLineDistance * static_cast<float>(k + 1));
        const Entity zone = Launch<SoundWavePartController>(*_soundWavePartProjectileData, owner, setup, at, at);
        // Lines that start far out drop this tag, so their zones are not destroyed for lying
        // outside the world's space.
        if (outlivesTheWorld) zone.Del<DestroyOnExitWorldSpaceTag>();
        if (!co_await Survives(owner, _shootLineDelay)) co_return;
    }
}

void SoundWavePartWeaponLogic::Describe(Fields& fields) {
    SoundZoneLinesLogic::Describe(fields);
    fields("shots", _shots).NotEmpty();
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("moveDistance", _moveDistance).AtLeast(0);
}

Routine SoundWavePartWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    for (const ShotPartData& fan : _shots) {
        const int count = fan.BulletsCount + ExtraProjectiles(owner);
        // Taken anew for each fan, from where the boss stands by then. It needs no unit length, as
        // LayLine normalises it.
        const Vec2 direction = targets.Nearest().EntityPosition - PositionOf(owner);
        // Extra projectiles are already in `count`, so they close the fan up instead of widening
        // it: a spread of 30 has a step of 15 with 3 lines and 7.5 with 5.
        co_await ShootQueueFromCenterToOutwards(count, owner, verticalOffset, Step(fan.SpreadAngleDeg, count),
                                                direction, fan.DelayBetweenShots);
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

// Even counts use whole steps as well, as the fans of bullets do.
Routine SoundWavePartWeaponLogic::ShootQueueFromCenterToOutwards(int bulletsCount, Entity owner, float verticalOffset,
                                                                 float angleStep, Vec2 partShotDirection,
                                                                 float delayBeforeShoot) {
    // Only an odd count has a middle line. Four lines with a step of 10 go out at 10, -10, 20 and
    // -20, none of them straight at the hero.
    if (bulletsCount % 2 == 1) {
        const Vec2 start = MuzzleOf(owner, verticalOffset);
        // Started, not awaited, so the line goes on laying zones while the fan waits only its own
        // delay.
        Start(ShootLine(owner, start, start + partShotDirection));
        if (!co_await Survives(owner, delayBeforeShoot)) co_return;
    }
    for (int i = 1; i <= bulletsCount / 2; ++i) {
        const Vec2 start = MuzzleOf(owner, verticalOffset);
        const float degrees = static_cast<float>(i) * angleStep;
        Start(ShootLine(owner, start, start + Turned(partShotDirection, degrees)));
        Start(ShootLine(owner, start, start + Turned(partShotDirection, -degrees)));
        if (!co_await Survives(owner, delayBeforeShoot)) co_return;
    }
}

Routine SoundWavePartWeaponLogic::ShootLine(Entity owner, Vec2 startPosition, Vec2 targetPosition) {
    // Rounded up, so the line covers at least the move distance: 5 with a step of 2 gives 3 zones.
    const int zones = static_cast<int>(std::ceil(_moveDistance / LineStep()));
    return LayLine(owner, startPosition, targetPosition, zones, false);
}

void SoundFlowWeaponLogic::Describe(Fields& fields) {
    SoundZoneLinesLogic::Describe(fields);
    fields("projectilesCount", _projectilesCount).AtLeast(0);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("spreadAngleDeg", _spreadAngleDeg).Between(0, 360);
    fields("stopDistanceToCharacter", _stopDistanceToCharacter).AtLeast(0);
    fields("distanceToOwner", _distanceToOwner).AtLeast(0);
}

Routine SoundFlowWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    const int count = _projectilesCount + ExtraProjectiles(owner);
    const Vec2 centre = MuzzleOf(owner, verticalOffset);
    const Vec2 direction = UnitOr0(targets.Nearest().EntityPosition - centre);
    co_await ShootQueueFromOutwardsToCenter(count, owner, verticalOffset, Step(_spreadAngleDeg, count), direction,
                                            _delayBetweenShots);
}

Routine SoundFlowWeaponLogic::ShootQueueFromOutwardsToCenter(int bulletsCount, Entity owner, float verticalOffset,
                                                             float angleStep, Vec2 partShotDirection,
                                                             float delayBeforeShoot) {
    // The captures by reference hold because the lambda is called only within this coroutine,
    // whose frame keeps the parameters across waits.
    const auto line = [&](Vec2 direction) {
        const Vec2 centre = MuzzleOf(owner, verticalOffset);
        Start(CreateLine(owner, centre + direction * _distanceToOwner, centre + direction * _stopDistanceToCharacter));
    };
    // Counts down so that the widest pair comes first: 5 lines with a step of 15 go out at 30 and
    // -30, 15 and -15, then 0.
    for (int i = bulletsCount / 2; i >= 1; --i) {
        const float degrees = static_cast<float>(i) * angleStep;
        line(Turned(partShotDirection, degrees));
        line(Turned(partShotDirection, -degrees));
        if (!co_await Survives(owner, delayBeforeShoot)) co_return;
    }
    if (bulletsCount % 2 == 1) line(partShotDirection);
}

Routine SoundFlowWeaponLogic::CreateLine(Entity owner, Vec2 startPosition, Vec2 targetPosition) {
    // Starting 10 out and stopping at 4 with a step of 2 gives 3 zones, at 8, 6 and 4 from the
    // muzzle. A start no farther out than the stop gives zero or less, and no zone is laid.
    const int zones = static_cast<int>(std::ceil((_distanceToOwner - _stopDistanceToCharacter) / LineStep()));
    return LayLine(owner, startPosition, targetPosition, zones, true);
}

void SpikeAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("zoneRadius", _zoneRadius).Positive();
    fields("offset", _offset);
    fields("spikeHitProjectileData", _spikeHitProjectileData).Required();
}

// Its callers fire it only for a live boss.
Routine SpikeAbilityLogic::Fire(Entity owner, Targets, float verticalOffset) {
    const Vec2 position = PositionOf(owner);
    // Only x follows the facing; the height is the same whichever way the boss looks.
    const Vec2 spawn(position.x + _offset.x * FacingOf(owner).x, position.y + verticalOffset + _offset.y);
    const float radius = _zoneRadius;
    InvokeProjectileCreation(_spikeHitProjectileData->CreateProjectile<SpikeHitProjectileController>(
        owner, [radius](SpikeHitProjectileController& spike, Entity) { spike.Setup(radius); }, spawn, {0, 0}, 1,
        _baseDamageIncrease));
    co_return;
}

} // namespace dravelund
