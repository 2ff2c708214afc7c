/*
 * Each ability does its work in a single Execute: it adds to an event and then tags the owner.
 * Lives and health are changed by whatever handles the event, not here.
 */
#include "gameplay/abilities/passives/one_shot_logics.h"

#include "core/events/globals.h"
#include "engine/content/fields.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {

void AdditionalLifeAbilityLogic::Describe(Fields& fields) {
    BaseAbilityLogic::Describe(fields);
    fields("lives", _lives).AtLeast(1);
}

void AdditionalLifeAbilityLogic::Execute(Entity owner, Targets) {
    Globals<ModifyLivesEvent>::RefPublishDelayed(owner).Value += _lives;
    owner.Get<AppliedAdditionalLiveAbilityTag>();
}

void RestoringHealthAbilityLogic::Execute(Entity owner, Targets) {
    // With a maximum of 100 and 35 left this asks for 65; at full health it asks for 0, and the
    // tag is still set.
    const float missing =
        owner.Get<MaxHealthComponent>().GetClampedValue() - owner.Get<HealthComponent>().CurrentHealth;
    owner.Get<ModifyHealthEvent>().Value += missing;
    owner.Get<AppliedRestoringHealthAbilityTag>();
}

} // namespace dravelund
