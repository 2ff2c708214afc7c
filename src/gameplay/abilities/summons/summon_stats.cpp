/*
 * Reads the owner's stats by their clamped values and sets new components with those numbers on
 * the summon, so the two share no state.
 */
#include "gameplay/abilities/summons/summon_stats.h"

#include "core/ecs/team.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {

namespace {

template <class Stat>
float ClampedOf(Entity owner) {
    const Stat* stat = owner.TryGet<Stat>();
    // An owner without the stat counts as having a default one, so the summon gets the component
    // either way.
    return stat ? stat->GetClampedValue() : Stat().GetClampedValue();
}

} // namespace

void GiveSummonStats(Entity owner, Entity summon, float forceMultiplier) {
    summon.Set(TeamComponent{owner.Get<TeamComponent>().Team});
    summon.Set(SpeedComponent(ClampedOf<SpeedComponent>(owner)));
    // Only the force is scaled: a clamped 3 with a multiplier of 0.5 gives 1.5.
    summon.Set(ForceComponent(ClampedOf<ForceComponent>(owner) * forceMultiplier));
    summon.Set(CooldownComponent(ClampedOf<CooldownComponent>(owner)));
    summon.Set(CriticalHitChanceComponent(ClampedOf<CriticalHitChanceComponent>(owner)));
    summon.Set(ProjectileCountComponent(ClampedOf<ProjectileCountComponent>(owner)));
}

} // namespace dravelund
