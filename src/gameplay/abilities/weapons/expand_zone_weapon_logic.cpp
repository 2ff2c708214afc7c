/*
 * Launches one pushing zone centred on the owner, either when the ability fires or when other code
 * calls CreateExpandZone directly.
 */
#include "gameplay/abilities/weapons/expand_zone_weapon_logic.h"

#include "gameplay/actors/projectiles/pushing_zone.h"

namespace dravelund {

void ExpandZoneWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("finishRadius", _finishRadius).Positive();
    fields("force", _force);
    fields("playerExpandZoneProjectileData", _playerExpandZoneProjectileData).Required();
}

void ExpandZoneWeaponLogic::CreateExpandZone(Entity owner) {
    // This is checked here rather than in Fire, because a direct caller may hold an owner that has
    // died in the meantime.
    if (owner.IsDead()) return;
    const auto setup = [this](PushingZoneProjectileController& controller, Entity) {
        controller.SetParameters(_finishRadius, _force);
    };
    const Vec2 centre = PositionOf(owner);
    Launch<PushingZoneProjectileController>(*_playerExpandZoneProjectileData, owner, setup, centre, centre, 0);
}

Routine ExpandZoneWeaponLogic::Fire(Entity owner, Targets, float) {
    CreateExpandZone(owner);
    co_return;
}

} // namespace dravelund
