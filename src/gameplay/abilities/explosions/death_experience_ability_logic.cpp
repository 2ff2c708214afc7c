/*
 * Gates the ability on the number of targets, restarts the timers of the owner's abilities of this
 * kind, and runs a routine that shows a label and then publishes the kill event. Execute does the
 * restarts before it starts Strike. Strike is given the world, not the owner, so the hit still
 * lands if the owner dies during the delay.
 */
#include "gameplay/abilities/explosions/death_experience_ability_logic.h"

#include "core/ecs/clock/rate_component.h"
#include "core/ecs/clock/time_tracker.h"
#include "core/events/globals.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_run.h"
#include "gameplay/combat/damage/damage_components.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "kit/vfx/death_label_effect.h"

namespace dravelund {

void DeathExperienceAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("deathLabelTemplate", _deathLabelTemplate).Required();
    fields("minEnemiesCount", _minEnemiesCount).AtLeast(0);
}

bool DeathExperienceAbilityLogic::CanExecute(Entity, const Targets& targets) const {
    // With the default of 25, 25 targets are too few and 26 are enough.
    return targets.Count() > _minEnemiesCount;
}

void DeathExperienceAbilityLogic::Execute(Entity owner, Targets) {
    if (owner.IsDead()) return;
    const float now = AbilityRun::Of(owner).Clock->TotalTime();
    if (const auto* inventory = owner.TryGet<InventoryComponent>())
        for (Entity ability : inventory->Abilities) {
            // The list may hold dead entities, so liveness is tested before any component is read.
            auto* held = ability.IsAlive() ? ability.TryGet<AbilityComponent>() : nullptr;
            auto* rate = held ? ability.TryGet<RateComponent>() : nullptr;
            // The cast also matches subclasses. An ability without a RateComponent has no timer to
            // restart and is passed over.
            if (!rate || !dynamic_cast<const DeathExperienceAbilityLogic*>(held->AbilityLogic.get())) continue;
            // A full base period, which a later change of the cooldown stat then scales like any other.
            rate->Reset(now);
            held->ArmedMultiplier = 1;
        }
    Start(owner.World(), Strike(owner.World()));
}

Routine DeathExperienceAbilityLogic::Strike(Ref<EcsWorld> world) const {
    const Ref<DeathLabelEffect> label = Instantiate(_deathLabelTemplate);
    label->ShowEffect();
    co_await WaitForSeconds(HitDelay);
    // World and label can each vanish during the wait, so each is tested on its own.
    if (world) Globals<KillAllEnemiesOnScreenEvent>::PublishDelayed(*world);
    if (label) label->GetObject().Destroy(LabelLifetime);
}

} // namespace dravelund
