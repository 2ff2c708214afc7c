/*
 * Throws spirals or drops bombs round the owner, evenly spaced from a random beginning and with a
 * wait after each. Neither weapon uses the targets. Both fix the count before the first throw so
 * that the spacing holds, but take the owner's position again for each one, so a moving owner
 * leaves them along its path. The setup lambdas read the logic's fields after those waits, so the
 * logic must outlive the routine.
 */
#include "gameplay/abilities/weapons/void_weapon_logics.h"

#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/gravity_zones.h"

namespace dravelund {

void VoidSpiralWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("damageTickRate", _damageTickRate).Positive();
    fields("zoneForce", _zoneForce);
    fields("zoneRadius", _zoneRadius).Positive();
    fields("delayBetweenShots", _delayBetweenShots).Positive();
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("voidSpiralProjectileData", _voidSpiralProjectileData).Required();
}

Routine VoidSpiralWeaponLogic::Fire(Entity owner, Targets, float verticalOffset) {
    const int count = _projectileCount + ExtraProjectiles(owner);
    const Vec2 start = Random::InsideUnitCircle();
    // A point this close to the centre has no usable direction, so it stays zero rather than being
    // divided by a tiny length.
    const Vec2 direction = Length(start) < 1e-5f ? Vec2() : Normalized(start);
    const auto setup = [this](VoidSpiralController& spiral, Entity) {
        spiral.SetupVoidSpiral(_damageTickRate, _zoneForce, _zoneRadius);
    };
    for (int i = 0; i < count; ++i) {
        const Vec2 from = MuzzleOf(owner, verticalOffset);
        // Each spiral turns by its share of the circle: with four, by 0, 90, 180 and 270 degrees
        // from the random direction.
        const Vec2 to = from + RotateVector(direction, static_cast<float>(i) * 2 * Pi / static_cast<float>(count));
        Launch<VoidSpiralController>(*_voidSpiralProjectileData, owner, setup, from, to);
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

void VoidZoneWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).Positive();
    fields("triggerZoneSize", _triggerZoneSize).Positive();
    fields("damageTickRate", _damageTickRate).Positive();
    fields("voidZoneLifetime", _voidZoneLifetime).Positive();
    fields("voidGForce", _voidGForce);
    fields("voidZoneSize", _voidZoneSize).Positive();
    fields("dropRange", _dropRange);
    fields("projectile", _projectile).Required();
}

Routine VoidZoneWeaponLogic::Fire(Entity owner, Targets, float verticalOffset) {
    // The filter belongs to one world, so it is made at the first throw and made again when that
    // world is gone.
    if (!_voidBombs || _voidBombs->OutlivedItsWorld()) _voidBombs.emplace(owner.World());
    const int alive = static_cast<int>(_voidBombs->Count());
    // The volley is cut to the room left under the limit: with 6 bombs alive and 3 wanted, 2 are
    // dropped. Leaving at zero also keeps the division below sound.
    const int count = std::min(_projectileCount + ExtraProjectiles(owner), MAX_VOID_BOMBS_COUNT - alive);
    if (count <= 0) co_return;
    Vec2 offset = RandomSignedOffset(_dropRange.x, _dropRange.y);
    // Based on the count after the cut, so a shortened volley still goes evenly round: 2 bombs lie
    // half a turn apart.
    const float step = 2 * Pi / static_cast<float>(count);
    const auto setup = [this](VoidZoneProjectileController& bomb, Entity) {
        bomb.SetupVoidBomb(_damageTickRate, _voidGForce, _voidZoneLifetime, _voidZoneSize, _triggerZoneSize);
    };
    for (int i = 0; i < count; ++i) {
        const Vec2 position = PositionOf(owner);
        offset = RotateVector(offset, step);
        const Entity bomb = Launch<VoidZoneProjectileController>(*_projectile, owner, setup,
                                                                 position + Vec2(0, verticalOffset), position + offset);
        // Called for its effect, not its result: it puts the tag on the bomb, which is how the
        // filter counts it for later volleys.
        bomb.Get<VoidBombTag>();
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

} // namespace dravelund
