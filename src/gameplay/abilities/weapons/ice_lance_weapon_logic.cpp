/*
 * Throws lances one at a time at the nearest entry of the target list, with a random turn on each
 * and a pause after it. Fire has Hurl make a lance without announcing it, fits it out, then
 * announces it through InvokeProjectileCreation. An empty list means no burst, and a failed
 * Survives after a pause ends one early.
 */
#include "gameplay/abilities/weapons/ice_lance_weapon_logic.h"

#include "core/ecs/world_space.h"
#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_direction.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/projectiles/projectile_data.h"
#include "gameplay/combat/world/world_components.h"

namespace dravelund {

void IceLanceWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectile", Projectile).Required();
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).AtLeast(0);
    fields("angleSpread", _angleSpread).Between(0, Pi);
    fields("applyFreezeOnHit", _applyFreezeOnHit);
    fields("freezeEffect", _freezeEffect);
    fields("overrideShootOffset", _overrideShootOffset);
    fields("shootOffset", _shootOffset);
}

Routine IceLanceWeaponLogic::Fire(Entity owner, Targets targets, float verticalOffset) {
    if (targets.IsEmpty()) co_return;
    // Read once, so either the whole burst flies back or none of it does.
    const bool fliesBack = owner.Has<IceLanceEnableFlyBackTag>();
    for (int left = _projectileCount + ExtraProjectiles(owner); left > 0; --left) {
        const Entity lance = Hurl(owner, targets.Nearest().EntityPosition, verticalOffset);
        if (fliesBack) {
            lance.Del<DestroyOnExitWorldSpaceTag>();
            lance.Set(FlyTowardsOwnerOnExitWorldSpaceComponent{.Count = 1});
        }
        // Listeners to the creation see the fly-back change made above, while the freeze effect
        // goes on only afterwards.
        InvokeProjectileCreation(lance);
        if (_applyFreezeOnHit) lance.Set(ProjectileFreezeOnHitComponent{{_freezeEffect}});
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

Entity IceLanceWeaponLogic::Hurl(Entity owner, Vec2 target, float verticalOffset) {
    const Vec2 muzzle =
        _overrideShootOffset ? PositionOf(owner) + _shootOffset * FacingOf(owner).x : MuzzleOf(owner, verticalOffset);
    const Vec2 direction = GetModifiedDirection(owner, target - muzzle);
    // The turn swings the aim point about the muzzle, so its distance stays the same. A spread of
    // Pi allows every direction.
    const float turn = Random::Range(-_angleSpread, _angleSpread);
    return Make(*Projectile, owner, muzzle, muzzle + RotateVector(direction, turn));
}

} // namespace dravelund
