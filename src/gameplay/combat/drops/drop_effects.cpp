/*
 * Carries out what a drop does once it has been picked up. The HandlePickupEventSystem for an
 * effect type calls ApplyTo with the picker and the run's worlds, while the component supplies the
 * tuned values. Experience, healing, coins and the like publish delayed events for other systems
 * to act on; berserk, books and the magnet act on the picker directly. The Describe methods read
 * the values from content.
 */
#include "gameplay/combat/drops/drop_effects.h"

#include "core/ecs/destruction/destruction_components.h"
#include "core/ecs/destruction/hierarchy.h"
#include "core/ecs/entity_factory.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/base_ability_logic.h"
#include "gameplay/combat/drops/drop_components.h"
#include "gameplay/combat/drops/drop_kinds.h"
#include "gameplay/combat/drops/game_item_data.h"
#include "gameplay/combat/drops/run_book.h"
#include "gameplay/combat/effects/effect_components.h"
#include "gameplay/combat/experience/experience_components.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/offer_components.h"
#include "gameplay/combat/player/player_components.h"
#include "kit/view/buffs_view.h"
#include "kit/view/view_events.h"

namespace dravelund {

void ExperienceDropComponent::Describe(Fields& fields) {
    fields("value", Value).Positive();
}

// The value is added to the pending event, not assigned, so drops worth 3 and 5 that reach the
// same event give 8. Healing, coins and keys work the same way.
void ExperienceDropComponent::ApplyTo(Entity picker, const RunWorlds&) const {
    Globals<AddExperienceEvent>::RefPublishDelayed(picker).Value += Value;
}

void HealDropComponent::ApplyTo(Entity picker, const RunWorlds&) const {
    Globals<HealEvent>::RefPublishDelayed(picker).Value += Value;
}

void MagnetDropComponent::ApplyTo(Entity picker, const RunWorlds&) const {
    // Adding the event is the whole effect. HandlePullAllDropsEventSystem, which stands after the
    // pickup handlers, then makes this picker the target.
    picker.Get<PullAllDropsEvent>();
}

void FreezeWaveDropComponent::Describe(Fields& fields) {
    fields("ability", FreezeWaveAbilityLogic).Required();
}

// Gives the ability a passing entity of its own, a child of the picker, that exists just to fire
// once.
void FreezeWaveDropComponent::ApplyTo(Entity picker, const RunWorlds&) const {
    if (!FreezeWaveAbilityLogic) return;
    const Entity ability = EntityFactory::CreateEmptyEntity();
    // Cloned, so that state the ability builds up stays out of the shared asset.
    ability.Get<AbilityComponent>().AbilityLogic = Clone(*FreezeWaveAbilityLogic);
    SetParent(ability, picker);
    // Queued ahead of the destruction below, because the ability must still exist when its trigger
    // is handled.
    Globals<TriggerAbilityEvent>::PublishDelayed(ability);
    Globals<DestroyEntityEvent>::PublishDelayed(ability);
}

void FreezeAllHostileActorsDropComponent::Describe(Fields& fields) {
    fields("duration", Duration).Positive();
}

void FreezeAllHostileActorsDropComponent::ApplyTo(Entity picker, const RunWorlds&) const {
    // Sent to the world rather than to the picker; the picker's team goes along so that its own
    // side is spared.
    Globals<FreezeAllActorsOfOtherTeamsEvent>::PublishDelayed(picker.World(),
                                                              {Duration, picker.Get<TeamComponent>().Team});
}

void InvincibilityDropComponent::Describe(Fields& fields) {
    fields("duration", Duration).Positive();
    fields("buffViewConfig", ViewConfig).Required();
}

void InvincibilityDropComponent::ApplyTo(Entity picker, const RunWorlds&) const {
    // Both events get the same duration, so the buff's display runs as long as its effect.
    Globals<ApplyInvincibilityEffectEvent>::PublishDelayed(picker, {Duration});
    Globals<CreateBuffViewEvent>::PublishDelayed(picker, {Duration, ViewConfig});
}

void BerserkBuffDropComponent::ApplyTo(Entity picker, const RunWorlds&) const {
    // Runs at once, with no check for an empty reference; BerserkBuffDropData::Describe makes the
    // ability a required field.
    BerserkAbility->Execute(picker, {});
}

void CoinDropComponent::Describe(Fields& fields) {
    fields("value", Amount).AtLeast(1);
}

void CoinDropComponent::ApplyTo(Entity picker, const RunWorlds&) const {
    Globals<ChangeHeroCoinsAmountEvent>::RefPublishDelayed(picker).Amount += Amount;
}

void KeyDropComponent::Describe(Fields& fields) {
    fields("value", Amount).AtLeast(1);
}

void KeyDropComponent::ApplyTo(Entity picker, const RunWorlds&) const {
    Globals<ChangeHeroKeysAmountEvent>::RefPublishDelayed(picker).Amount += Amount;
}

void ChestDropComponent::Describe(Fields& fields) {
    fields("availableRewards", AvailableRewards).NotEmpty();
    fields("getRewardsCount", GetRewardsCount).AtLeast(1);
}

void ChestDropData::Describe(Fields& fields) {
    DropData::Describe(fields);
    fields("availableRewards", _availableRewards).NotEmpty();
    fields("getRewardsCount", _getRewardsCount).AtLeast(1);
}

Entity ChestDropData::CreateEntity() {
    const Entity drop = DropData::CreateEntity();
    drop.Set(ChestDropComponent{_availableRewards, _getRewardsCount});
    return drop;
}

void ChestDropComponent::ApplyTo(Entity, const RunWorlds& worlds) const {
    // The picker plays no part: the offer concerns the scenario, so the event goes to the
    // scenario's world.
    Globals<GivePlayerDropChestEvent>::PublishDelayed(worlds.ScenarioWorld(), {AvailableRewards, GetRewardsCount});
}

void BookDropComponent::Describe(Fields& fields) {
    fields("book", Book).Required();
}

void BookDropComponent::ApplyTo(Entity picker, const RunWorlds&) const {
    // There is no check for duplicates, so the same book picked up twice is listed twice.
    picker.Get<CollectedBooksComponent>().Books->push_back(Book);
}

} // namespace dravelund
