/*
 * Three guns fire as coroutines: a revolver that shoots where its owner faces and may bend shots
 * to a target ahead, a shotgun that fans pellets at a random target, and a railgun that picks
 * separate targets. Each reads the owner's position afresh for every shot or volley, so a moving
 * owner shoots from where it is by then. Every wait goes through Survives, and a false result ends
 * the burst. The target list handed to Fire is not refreshed between shots.
 */
#include "gameplay/abilities/weapons/guns.h"

#include "core/utils/math_extensions.h"
#include "core/utils/sampling.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_direction.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/projectiles/projectile_data.h"
#include "kit/vfx/effect_pools.h"

namespace dravelund {

namespace {

// How long a muzzle flash shows before its shot leaves.
constexpr float BlastLead = 0.05f;
constexpr float ShotgunMuzzle = 0.5f;
constexpr float ShotgunVolleyPause = 0.5f;

} // namespace

void RevolverWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("revolverProjectile", RevolverProjectile).Required();
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("aimAngleDeg", _aimAngleDeg).Between(0, 360);
    fields("maxAimDistance", _maxAimDistance).AtLeast(0);
    fields("delayBetweenShots", DelayBetweenShots).Positive();
    fields("verticalDiv", _verticalDiv).AtLeast(0);
    fields("shootInOppositeDirection", _shootInOppositeDirection);
    fields("useUpgradedProjectiles", _useUpgradedProjectiles);
    fields("upgradedProjectilesCount", _upgradedProjectilesCount).AtLeast(0);
    fields("upgradedProjectile", _upgradedProjectile);
    // Fire dereferences the upgraded projectile with no test of its own, so the flag without the
    // asset has to be refused at this point.
    fields.Check([this] { return !_useUpgradedProjectiles || bool(_upgradedProjectile); },
                 "useUpgradedProjectiles needs an upgradedProjectile");
}

std::optional<EntityProximityItem> RevolverWeaponLogic::GetFirstTarget(Vec2 direction, Vec2 shotPosition,
                                                                       const Targets& targets) {
    // Ahead means a positive dot product: for direction (1, 0), an offset of (0.1, 5) passes and
    // (0, 5) does not, nor does a target right on the muzzle.
    for (const EntityProximityItem& item : targets)
        if (glm::dot(direction, item.EntityPosition - shotPosition) > 0) return item;
    return std::nullopt;
}

Vec2 RevolverWeaponLogic::Aim(Entity owner, Vec2 startShootPosition, Vec2 targetPosition, Vec2 targetShootPosition,
                              float maxAimAngle) const {
    Vec2 aim = targetPosition;
    // The cone only matters within the aim distance; a farther target is taken at whatever angle.
    // With a cone of 60, a near target 40 degrees off exceeds the half of 30 and the bullet goes
    // straight, while one at 20 degrees is aimed at.
    if (Length(targetPosition - startShootPosition) <= _maxAimDistance &&
        GetAngle(targetShootPosition - startShootPosition, targetPosition - startShootPosition) > maxAimAngle / 2)
        aim = targetShootPosition;
    return GetModifiedTargetPosition(owner, startShootPosition, aim);
}

Routine RevolverWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    // Half of 180 is 90, and GetFirstTarget lets through only targets less than 90 degrees off, so
    // with the component no target ahead falls outside the cone.
    const float maxAimAngle = owner.Has<EnableRevolver360Component>() ? 180 : _aimAngleDeg;
    for (int shot = 0, count = _projectileCount + ExtraProjectiles(owner); shot < count; ++shot) {
        const float jitter = Random::Range(-_verticalDiv, _verticalDiv);
        // Upgraded bullets come first: with 2 of them in a burst of 5, shots 0 and 1 are upgraded
        // and the rest normal. The opposite shot shares its partner's bullet and jitter and is not
        // counted.
        BaseProjectileData& bullet =
            _useUpgradedProjectiles && shot < _upgradedProjectilesCount ? *_upgradedProjectile : *RevolverProjectile;
        ShootOne(owner, targets, verticalOffset, jitter, false, maxAimAngle, bullet);
        if (_shootInOppositeDirection) ShootOne(owner, targets, verticalOffset, jitter, true, maxAimAngle, bullet);
        if (!co_await Survives(owner, DelayBetweenShots)) co_return;
    }
}

void RevolverWeaponLogic::ShootOne(Entity owner, const Targets& targets, float verticalOffset, float jitter,
                                   bool backwards, float maxAimAngle, BaseProjectileData& bullet) {
    const Vec2 muzzle = MuzzleOf(owner, verticalOffset);
    // The rise is added before the search, so it tilts both the line that decides what is ahead
    // and the middle of the cone. A shot bent to a target loses it.
    Vec2 aim = GetFacingDirectionPosition(owner, verticalOffset, 1, backwards) + Vec2(0, jitter);
    if (const auto first = GetFirstTarget(aim - muzzle, muzzle, targets))
        aim = Aim(owner, muzzle, first->EntityPosition, aim, maxAimAngle);
    Launch(bullet, owner, muzzle, aim);
}

void ShotgunBaseWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectile", Projectile).Required();
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("spreadAngle", _spreadAngle).Between(0, 90);
    fields("shootsTwice", _shootsTwice);
    fields("blastEffectData", _blastEffectData).Required();
}

// For a spread of 15, three pellets give 0, 15, -15 and four give 7.5, -7.5, 22.5, -22.5. A count
// of zero or less gives an empty list.
std::vector<float> ShotgunBaseWeaponLogic::PelletAngles(int count, float spreadAngle) {
    std::vector<float> angles;
    for (int k = 0; k < count; ++k) {
        // Odd counts start with the middle pellet; even ones with the pair half a step to either side.
        const int pair = count % 2 ? (k + 1) / 2 : k / 2;
        const float steps = static_cast<float>(pair) + (count % 2 ? 0 : 0.5f);
        const bool clockwise = count % 2 ? (k + 1) % 2 == 1 && k > 0 : k % 2 == 1;
        angles.push_back((clockwise ? -steps : steps) * spreadAngle);
    }
    return angles;
}

Routine ShotgunBaseWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    for (int volley = _shootsTwice ? 2 : 1; volley > 0; --volley) {
        const Vec2 origin = PositionOf(owner);
        const Vec2 direction = GetModifiedDirection(owner, SampleOne(targets).EntityPosition - origin);
        const int count = _projectileCount + ExtraProjectiles(owner);
        const Vec2 muzzle = origin + Vec2(0, verticalOffset) + Normalized(direction) * ShotgunMuzzle;
        _blastEffectData->CreateEffect(muzzle, direction);
        // Position, direction and muzzle were taken before this wait, so the pellets leave from
        // the flash even if the owner has moved on meanwhile.
        if (!co_await Survives(owner, BlastLead)) co_return;
        for (const float angle : PelletAngles(count, _spreadAngle))
            Launch(*Projectile, owner, muzzle, origin + RotateVector(direction, angle * Deg2Rad));
        if (!co_await Survives(owner, ShotgunVolleyPause)) co_return;
    }
}

void RailgunWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectile", _projectile).Required();
    fields("blastEffectData", _blastEffectData).Required();
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).Positive();
    fields("bounceOffScreen", _bounceOffScreen);
    fields("bounceCount", _bounceCount).AtLeast(1);
}

Routine RailgunWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    for (const EntityProximityItem& target :
         SampleUnique(targets, std::max(0, _projectileCount + ExtraProjectiles(owner)))) {
        if (owner.IsDead()) co_return;
        const Vec2 origin = MuzzleOf(owner, verticalOffset);
        const Vec2 look = GetModifiedDirection(owner, target.EntityPosition - origin);
        const Vec2 muzzle = origin + Normalized(look) * BLAST_DISTANCE;
        _blastEffectData->CreateEffect(muzzle, look);
        if (!co_await Survives(owner, BlastLead)) co_return;
        const Entity rail = Launch(*_projectile, owner, muzzle, origin + look);
        // Set once Launch has returned, so whatever runs inside Launch sees the rail without its
        // bounces.
        if (_bounceOffScreen) rail.Set(BounceOffScreenComponent{_bounceCount});
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

} // namespace dravelund
