/*
 * Calls strikes down one by one on sampled enemies, or keeps publishing a freeze to the other
 * teams. Both weapons run as routines that wait between steps and read their settings from the
 * logic object again afterwards, so that object must outlive them.
 */
#include "gameplay/abilities/weapons/strike_weapon_logics.h"

#include "core/ecs/team.h"
#include "core/events/globals.h"
#include "core/utils/sampling.h"
#include "engine/content/fields.h"
#include "gameplay/actors/projectiles/strikes.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/projectiles/projectile_components.h"
#include "gameplay/combat/world/world_components.h"

namespace dravelund {

void SunstrikeWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("projectile", Projectile).Required();
    fields("projectileCount", _projectileCount).AtLeast(1);
    fields("delayBetweenShots", _delayBetweenShots).Positive();
    fields("sizeMultiplier", _sizeMultiplier).Positive();
    fields("fireDotModifier", _fireDotModifier);
}

Routine SunstrikeWeaponLogic::Fire(Entity owner, Targets targets, float) {
    if (targets.IsEmpty()) co_return;
    // Sampled once before the first wait, so the volley keeps to these enemies. A count of 2 with
    // 1 extra asks for three.
    for (const EntityProximityItem& target : SampleUnique(targets, _projectileCount + ExtraProjectiles(owner))) {
        const auto setup = [&](SunstrikeProjectileController& strike, Entity) {
            strike.Setup(target.Entity, _sizeMultiplier);
        };
        const Entity strike = Projectile->CreateProjectile<SunstrikeProjectileController>(
            owner, setup, target.EntityPosition, target.EntityPosition, 0, _baseDamageIncrease);
        // The burn goes on before the creation is announced, so that whatever reacts to the
        // announcement finds it there.
        strike.Set(ProjectileFireDotEffectOnHitComponent{_fireDotModifier});
        InvokeProjectileCreation(strike);
        if (!co_await Survives(owner, _delayBetweenShots)) co_return;
    }
}

void StopTimeWeaponLogic::Describe(Fields& fields) {
    BaseWeaponLogic::Describe(fields);
    fields("duration", _duration).AtLeast(0);
}

Routine StopTimeWeaponLogic::Fire(Entity owner, Targets, float) {
    // The team is read before the first wait, so the freeze no longer needs the owner once it has
    // begun.
    co_await ExecutePeriod(owner.World(), Period, owner.Get<TeamComponent>().Team);
}

Routine StopTimeWeaponLogic::ExecutePeriod(Ref<EcsWorld> world, float period, TeamEnum ownerTeam) const {
    const FreezeAllActorsOfOtherTeamsEvent pulse{.Duration = 2 * period, .OwnerTeam = ownerTeam, .HoldsFrozen = true};
    // With a duration of 2 and a period of 0.5, pulses go out at 0, 0.5, 1 and 1.5, each asking
    // for 1 second. A duration of zero sends none. The period must be above zero, or t would never
    // advance. The world is checked again after each wait, as it may have gone meanwhile.
    for (float t = 0; t < _duration && world; t += period) {
        Globals<FreezeAllActorsOfOtherTeamsEvent>::Publish(*world, pulse);
        co_await WaitForSecondsRealtime(period);
    }
}

} // namespace dravelund
