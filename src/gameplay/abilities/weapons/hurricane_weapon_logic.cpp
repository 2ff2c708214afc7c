/*
 * Each burst sends out a single hurricane from the owner's position in a random direction,
 * whatever the targets, and ends without waiting. The launch itself is a public method, so a
 * hurricane can also be sent from another spot along a chosen direction with the same tuning.
 */
#include "gameplay/abilities/weapons/hurricane_weapon_logic.h"

#include "engine/base/random.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/hurricane.h"

namespace dravelund {

void HurricaneWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("hurricaneProjectileData", HurricaneProjectileData).Required();
    fields("moveSpeed", _moveSpeed).Positive();
    fields("period", _period);
    fields("amplitude", _amplitude).AtLeast(0);
    fields("damageTickRate", _damageTickRate).Positive();
}

// The hero's hurricanes go slower the nearer their drawn direction lies to the middle of the disc.
Routine HurricaneWeaponLogic::Fire(Entity owner, Targets, float) {
    ShootAndGetProjectileEntity(owner, PositionOf(owner), Random::InsideUnitCircle());
    co_return;
}

Entity HurricaneWeaponLogic::ShootAndGetProjectileEntity(Entity owner, Vec2 spawnPosition, Vec2 direction) {
    if (owner.IsDead()) return {};
    // Motion and tick rate come from this logic's own fields, handed over through the setup
    // callback.
    const auto setup = [this](HurricaneProjectileController& hurricane, Entity) {
        hurricane.SetParameters(_moveSpeed, _period, _amplitude, _damageTickRate);
    };
    return Launch<HurricaneProjectileController>(*HurricaneProjectileData, owner, setup, spawnPosition, direction);
}

} // namespace dravelund
