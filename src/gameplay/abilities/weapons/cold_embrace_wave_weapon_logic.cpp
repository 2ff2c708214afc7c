/*
 * Launches a single wave that starts and is aimed at the owner's own position, so it has no
 * direction of travel and targets are ignored. The setup callback gives it its final spread and a
 * matching lifetime, and the freeze is added after the launch.
 */
#include "gameplay/abilities/weapons/cold_embrace_wave_weapon_logic.h"

#include "gameplay/actors/projectiles/cold_embrace_wave.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/stats/stat_components.h"
#include "kit/lifetime/lifetime_components.h"

namespace dravelund {

void ColdEmbraceWaveWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("range", _range).Positive();
    fields("applyFreezeOnHit", _applyFreezeOnHit);
    fields("freezeEffect", _freezeEffect);
    fields("projectile", _projectile).Required();
}

Routine ColdEmbraceWaveWeaponLogic::Fire(Entity owner, Targets, float) {
    const auto setup = [this](ColdEmbraceWaveProjectileController& controller, Entity wave) {
        controller.SetSpreadRange(_range);
        // The lifetime is range over speed: a range of 3 at speed 1.5 lasts 2 seconds.
        wave.Set(LifetimeComponent{_range / wave.Get<SpeedComponent>().GetClampedValue()});
    };
    const Vec2 centre = PositionOf(owner);
    const Entity wave = Launch<ColdEmbraceWaveProjectileController>(*_projectile, owner, setup, centre, centre, 0);
    if (_applyFreezeOnHit) wave.Set(ProjectileFreezeOnHitComponent{{_freezeEffect}});
    co_return;
}

} // namespace dravelund
