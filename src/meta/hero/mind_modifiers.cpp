/*
 * Turns mind modifiers from content data into effects on a run. Describe binds and limits the
 * values of a modifier, and Apply later uses them without testing them again. Most effects change
 * the hero's components or equip an ability on the hero. Replacing an ability and slowing enemies
 * leave the hero entity alone and act on the game world or the scenario instead.
 */
#include "meta/hero/mind_modifiers.h"

#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/utils/coroutine_runner.h"
#include "engine/base/log.h"
#include "engine/content/fields.h"
#include "engine/particles/particle_system.h"
#include "engine/routines/routine.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/abilities/dash/dash_components.h"
#include "gameplay/combat/effects/shield_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/stats/stat_modifier_data.h"
#include "ledger/tracker/game_progression_tracker.h"
#include "scenario/hero_gifts.h"
#include "scenario/scenario_components.h"

namespace dravelund {

void StatMindModifier::Describe(Fields& fields) {
    // Overrides call the base first, so that the fields it describes are bound as well; without
    // the call they would be left out.
    BaseMindModifier::Describe(fields);
    // Required because Apply dereferences it without a null test.
    fields("statModifier", _statModifier).Required();
}

void StatMindModifier::Apply(Entity hero, const HeroGiftRun&) {
    _statModifier->ApplyTo(hero);
}

void ExtraAmbitionExperienceMindModifier::Describe(Fields& fields) {
    BaseMindModifier::Describe(fields);
    fields("amount", _amount).Positive();
}

void PermanentAbilityMindModifier::Describe(Fields& fields) {
    BaseMindModifier::Describe(fields);
    fields("ability", _ability).Required();
}

void PermanentAbilityMindModifier::Apply(Entity hero, const HeroGiftRun&) {
    // Relies on the ability being marked as required in Describe, as there is no null test here.
    _ability->Equip(hero);
}

void ReplaceAbilityMindModifier::Describe(Fields& fields) {
    BaseMindModifier::Describe(fields);
    fields("original", _original).Required();
    fields("new", _new).Required();
}

void ReplaceAbilityMindModifier::Apply(Entity, const HeroGiftRun&) {
    // The swap is announced to the game world as an event and concerns the ability pool, so the
    // hero entity is not needed. The order matters: the original comes first, then its
    // replacement.
    Globals<ReplaceAbilityInPoolEvent>::Publish(WorldProvider::GameWorld(), {_original, _new});
}

void DashCooldownReductionMindModifier::Describe(Fields& fields) {
    BaseMindModifier::Describe(fields);
    fields("cooldownReduction", _cooldownReduction).Positive();
}

void DashCooldownReductionMindModifier::Apply(Entity hero, const HeroGiftRun&) {
    ScaleDashCooldown(hero, _cooldownReduction);
}

void ExtraDashMindModifier::Apply(Entity hero, const HeroGiftRun&) {
    AddDashCharge(hero);
}

void VarerozDecoyDashMindModifier::Describe(Fields& fields) {
    BaseMindModifier::Describe(fields);
    fields("decoyAbility", _decoyAbility).Required();
}

// A hero without a dash has nowhere to leave a decoy from: it is told, like the other dash modifiers.
void VarerozDecoyDashMindModifier::Apply(Entity hero, const HeroGiftRun&) {
    // This sets the one ability that the dash starts with, so it replaces an earlier one, and the
    // modifier applied last wins.
    if (auto* dash = hero.TryGet<DashAbilityComponent>())
        dash->AbilityOnStart = _decoyAbility;
    else
        Log::Error("Hero is missing dash ability component");
}

void ExtraAbilitySelectionMindModifier::Apply(Entity hero, const HeroGiftRun& gifts) {
    // The hero alone is not enough for this gift: it also needs the gift run, which is passed on
    // as it came.
    AddLevelUpOption(hero, gifts);
}

void ExtraLifeSelectionMindModifier::Apply(Entity hero, const HeroGiftRun& gifts) {
    AddFirstStageLife(hero, gifts);
}

void ExtraGoldMindModifier::Describe(Fields& fields) {
    BaseMindModifier::Describe(fields);
    fields("extraGold", _extraGold);
}

void ExtraGoldMindModifier::Apply(Entity hero, const HeroGiftRun&) {
    // The amount goes in as a multiplicative modifier of the coin gain, so it acts on coins earned
    // later and grants none by itself.
    GenericStatModifier<CoinsGainComponent>(_extraGold, StackingMethod::Multiplicative).Apply(hero);
}

void LoveMindModifier::Describe(Fields& fields) {
    BaseMindModifier::Describe(fields);
    fields("extraHp", _extraHp);
}

void LoveMindModifier::Apply(Entity hero, const HeroGiftRun&) {
    // Multiplicative, so the value scales maximum health and is not a number of hit points to add.
    MaxHealthModifier(_extraHp, StackingMethod::Multiplicative).Apply(hero);
}

void IceHeartMindModifier::Describe(Fields& fields) {
    BaseMindModifier::Describe(fields);
    fields("freeze", _freeze);
}

void IceHeartMindModifier::Apply(Entity hero, const HeroGiftRun&) {
    // Get, not TryGet: the hero must already carry this component. Its freeze modifier is
    // overwritten, not combined with the old one.
    hero.Get<IceHeartEffectComponent>().FreezeModifier = FreezeModifier{_freeze};
}

void MeltMindModifier::Describe(Fields& fields) {
    BaseMindModifier::Describe(fields);
    // Zero is allowed for the health requirement, the cooldown and the trigger count; only
    // negative values are ruled out.
    fields("healthRequirement", _healthRequirement).AtLeast(0);
    fields("forceModifier", _forceModifier);
    fields("triggerCooldown", _triggerCooldown).AtLeast(0);
    fields("triggerCount", _triggerCount).AtLeast(0);
    fields("meltParticle", _meltParticle);
}

void MeltMindModifier::Apply(Entity hero, const HeroGiftRun&) {
    // Only the settings come from the content data, and the running state starts idle: inactive,
    // no triggers left, next invoke time 0 and no particle entity. The configured count goes into
    // TriggerCount alone, so applying the modifier does not start the effect.
    hero.Set(MeltingEffectComponent{
        .TriggerHealthRequirement = _healthRequirement,
        .IsActive = false,
        .ForceModifier = {_forceModifier, StackingMethod::Multiplicative},
        .TriggerTime = {.Rate = _triggerCooldown, .NextInvokeTime = 0},
        .TriggerCount = _triggerCount,
        .TriggersLeft = 0,
        .ParticleTemplate = _meltParticle,
        .ParticleEntity = {},
    });
}

void SlowEnemiesMindModifier::Describe(Fields& fields) {
    BaseMindModifier::Describe(fields);
    fields("slowPercentage", _slowPercentage);
}

void SlowEnemiesMindModifier::Apply(Entity, const HeroGiftRun&) {
    // Kept on the scenario, so it is not tied to one hero. The value is added to what is already
    // there, so several such modifiers sum up instead of replacing each other.
    WorldProvider::Scenario().Get<ScenarioModifiersComponent>().ExtraEnemySpeed += _slowPercentage;
}

} // namespace dravelund
