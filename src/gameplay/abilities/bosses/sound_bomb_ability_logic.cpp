/*
 * Throws a volley of bombs at scattered points round the hero, under a cap on the tagged bombs
 * alive in the owner's world. Fire counts them once, throws as many as there is room for, and
 * stops early when Survives reports false.
 */
#include "gameplay/abilities/bosses/sound_bomb_ability_logic.h"

#include "core/utils/math_extensions.h"
#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "engine/ecs/filter.h"
#include "gameplay/actors/enemy_data.h"
#include "gameplay/actors/projectiles/arachnotron_projectiles.h"

#include <algorithm>

namespace dravelund {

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
    const int live = Filter<SoundBombTag>(owner.World()).Count();
    // With 27 alive and 6 asked for, 3 are thrown. Bombs that burst during the volley do not add
    // to it.
    const int count = std::min(_projectileCount + ExtraProjectiles(owner), MAX_VOID_BOMBS_COUNT - live);
    // The AI always has a target; without one, a point one unit from the origin serves.
    const Vec2 aim = targets.IsEmpty() ? Random::OnUnitCircle() : targets.Nearest().EntityPosition;
    const auto setup = [this](SoundBombProjectileController& bomb, Entity) {
        bomb.Setup(_gForce, _voidZoneSize, _triggerZoneSize, _hatchTime, _enemies);
    };
    for (int i = 0; i < count; ++i) {
        const Vec2 origin = MuzzleOf(owner, verticalOffset);
        const float reach = Random::Range(0.8f, 1.2f);
        const float degrees = Random::Range(-_spreadAngleDeg / 2, _spreadAngleDeg / 2);
        // Both random parts act on the vector from the muzzle, and the turn keeps its length: a
        // hero 5 units away draws throws of 4 to 6 units.
        const Vec2 throwTo = origin + RotateVector((aim - origin) * reach, degrees * Deg2Rad);
        const Entity bomb = Launch<SoundBombProjectileController>(*_projectile, owner, setup, origin, throwTo);
        bomb.Get<SoundBombTag>();
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

} // namespace dravelund
