/*
 * Drops a run of rockets on the owner's position, read afresh for each one, so a moving owner
 * leaves a trail and one who stands still is hit again and again on one spot. Targets play no
 * part. The run breaks off as soon as Survives reports false.
 */
#include "gameplay/abilities/weapons/follow_airstrike_ability_logic.h"

#include "core/events/globals.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/airstrike.h"
#include "kit/vfx/vfx_events.h"

namespace dravelund {

void FollowAirstrikeAbilityLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("duration", _duration).AtLeast(0);
    fields("spawnCount", _spawnCount).AtLeast(1);
    fields("airstrikeProjectile", _airstrikeProjectile).Required();
}

Routine FollowAirstrikeAbilityLogic::Fire(Entity owner, Targets, float) {
    // A duration of 1 with 10 rockets gives a pause of 0.1, so they are called from 0.25 to about
    // 1.15 seconds after firing.
    const float pause = _duration / static_cast<float>(_spawnCount);
    if (!co_await Survives(owner, FirstDelay)) co_return;
    const auto setup = [](AirstrikeProjectileController& controller, Entity) {
        controller.Setup(true);
        controller.OverrideDownTime(DownTime);
    };
    for (int i = 0; i < _spawnCount; ++i) {
        const Vec2 position = PositionOf(owner);
        Launch<AirstrikeProjectileController>(*_airstrikeProjectile, owner, setup, position, position);
        Globals<CreateCautionEffectEvent>::Publish(owner.World(), {EffectTypeEnum::OnGround, position, 1, 0.5f});
        if (!co_await Survives(owner, pause)) co_return;
    }
}

} // namespace dravelund
