/*
 * Drops ice from two kinds of zone, small ones scattered round the owner and a massive one over
 * the camera's view. Fire lays the small ones one by one and counts finished bursts for the
 * massive one. Both kinds run through RunZone and differ only in rate, duration and the function
 * that picks the points. The zones are coroutines of their own, so they overlap and go on after
 * Fire has ended, and they use this logic's fields while they last.
 */
#include "gameplay/abilities/weapons/blizzard_weapon_logic.h"

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/utils/math_extensions.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_run.h"
#include "gameplay/actors/projectiles/orphan_projectiles.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "kit/camera/camera_controller.h"
#include "kit/vfx/effect_pools.h"

namespace dravelund {

// The projectile must be given, as DropIce uses it unchecked. The zone effect may be left out, and
// a zone then falls without it.
void BlizzardWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("zonesCount", _zonesCount).AtLeast(1);
    fields("zoneRadius", _zoneRadius).AtLeast(0);
    fields("timeBetweenShots", _timeBetweenShots).Positive();
    fields("duration", _duration).Positive();
    fields("applyFreezeOnHit", _applyFreezeOnHit);
    fields("freezeEffect", _freezeEffect);
    fields("projectile", _projectile).Required();
    fields("blizzardZoneEffectData", _blizzardZoneEffectData);
}

Routine BlizzardWeaponLogic::Fire(Entity owner, Targets, float) {
    const int zones = _zonesCount + ExtraProjectiles(owner);
    for (int left = zones; left > 0; --left) {
        CreateBlizzardZoneAt(owner, RandomOffset(PositionOf(owner), ScatterRadius));
        if (!co_await Survives(owner, DelayBetweenZones)) co_return;
    }
    // The counter sits on the owner's component, so owners that share this logic count apart. A
    // burst cut short by the owner's death returns above and is not counted. The counter goes up
    // before the test, so the storm comes at 5, 10, 15 and so on.
    auto* upgrade = owner.TryGet<EnableBlizzardMassiveZoneComponent>();
    if (upgrade && ++upgrade->ExecutionCounter % MassiveZoneEvery == 0) CreateMassiveZone(owner);
}

void BlizzardWeaponLogic::CreateBlizzardZoneAt(Entity owner, Vec2 position) {
    if (owner.IsDead()) return;
    // The effect takes a diameter: a radius of 3 gives 6.
    if (_blizzardZoneEffectData) _blizzardZoneEffectData->CreateEffect(position, _duration, 2 * _zoneRadius);
    // Position and radius are copied into the function, because it is called long after this
    // method has returned.
    Start(owner.World(), RunZone(owner, _timeBetweenShots, _duration,
                                 [position, radius = _zoneRadius] { return RandomOffset(position, radius); }));
}

void BlizzardWeaponLogic::CreateMassiveZone(Entity owner) {
    if (owner.IsDead()) return;
    // With no camera the points all fall on the origin.
    const auto anywhereInView = [camera = AbilityRun::Of(owner).Camera] {
        return camera ? camera->GetRandomPositionInsideScreenView() : Vec2{};
    };
    // Times 0.125 means eight times as often: 0.4 seconds between shots become 0.05. As the storm
    // also lasts twice as long, it can drop up to sixteen times the ice of one small zone.
    Start(owner.World(), RunZone(owner, _timeBetweenShots * MassiveZoneRateFactor, 2 * _duration, anywhereInView));
}

Routine BlizzardWeaponLogic::RunZone(Entity owner, float rate, float duration, std::function<Vec2()> pointOf) {
    RateComponent spawn{.Rate = rate};
    spawn.Reset(Time::Now());
    for (float age = 0; age < duration; age += Time::Delta()) {
        // One piece at most falls in a frame, and Reset counts from now, so time lost in a slow
        // frame is not made up. The first piece comes a whole interval after the start.
        if (spawn.CanInvoke(Time::Now())) {
            spawn.Reset(Time::Now());
            DropIce(owner, pointOf());
        }
        co_await TimeTracker::CoroutineYield();
        // Checked after each yield, since DropIce does not look whether the owner lives.
        if (owner.IsDead()) co_return;
    }
}

void BlizzardWeaponLogic::DropIce(Entity owner, Vec2 point) {
    const auto noSetup = [](BlizzardProjectileController&, Entity) {};
    const Entity ice = _projectile->CreateProjectile<BlizzardProjectileController>(owner, noSetup, point, point, 0,
                                                                                   _baseDamageIncrease);
    // The freeze is put on before the creation is announced, so whoever reacts to that finds it
    // there.
    if (_applyFreezeOnHit) ice.Set(ProjectileFreezeOnHitComponent{{_freezeEffect}});
    InvokeProjectileCreation(ice);
}

} // namespace dravelund
