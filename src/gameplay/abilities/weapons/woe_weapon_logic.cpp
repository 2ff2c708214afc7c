/*
 * Launches a single vortex whose start and end are both the owner's position, and finishes without
 * waiting. Targets, vertical offset and extra projectiles have no effect on it.
 */
#include "gameplay/abilities/weapons/woe_weapon_logic.h"

#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/woe_vortex.h"

namespace dravelund {

void WoeWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("size", _size).AtLeast(0.1f);
    fields("projectile", _projectile).Required();
}

Routine WoeWeaponLogic::Fire(Entity owner, Targets, float) {
    const Vec2 at = PositionOf(owner);
    // Copied so that the setup lambda holds the value itself and does not depend on this object.
    const float size = _size;
    Launch<WoeProjectileController>(
        *_projectile, owner, [size](WoeProjectileController& controller, Entity) { controller.Setup(size); }, at, at);
    co_return;
}

} // namespace dravelund
