/*
 * Takes what a hero carries from one entity and puts it onto another. SaveHero records the items
 * as data assets and copies a set of components; UpdateHero swaps the starting items for the
 * recorded ones, then overwrites the components, and last publishes events for lives, interface
 * panels and healing. The items go first because equipping them changes the hero, and the carried
 * values must have the last word.
 */
#include "ledger/tracker/hero_progression_data.h"

#include "core/ecs/clock/rate_component.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/abilities/weapons/ordnance.h"
#include "gameplay/combat/health/health_components.h"
#include "gameplay/combat/stats/stat_components.h"

namespace dravelund {

void HeroProgressionData::SaveHero(Entity hero) {
    Log::Info("<color=blue>Progression</color>SaveHero. Level: {0}", hero.Get<ExperienceComponent>().CurrentLevel);
    SaveInventory(hero);
    const auto keep = [hero]<class T>(T& kept) { kept = hero.Get<T>(); };
    keep(_experienceComponent);
    keep(_collectedCoinsComponent);
    keep(_collectedKeysComponent);
    keep(_collectedBooksComponent);
    keep(_killCountComponent);
    keep(_abilitiesUsageStatisticsComponent);
    // Nothing but the number is taken here, and UpdateHero hands it over through an event instead
    // of writing the component.
    _livesComponent.Lives = hero.Get<LivesComponent>().Lives;
    keep(_deathsCountComponent);
    keep(_heroResurrectionsTrackerComponent);
    keep(_upgradedPickUpRangeComponent);
}

void HeroProgressionData::UpdateHero(Entity hero, EcsWorld& gui, float runClock) const {
    Log::Info("<color=blue>Progression</color>UpdateHero. Level: {0}", _experienceComponent.CurrentLevel);
    LoadInventory(hero, runClock);
    // The tuple's element types choose the components, so one added to CarriedComponents is
    // written here without further change, but SaveHero needs its own line to keep it.
    std::apply([&]<class... T>(const T&... kept) { ((hero.Get<T>() = kept), ...); }, CarriedComponents(*this));
    if (_livesComponent.Lives != 0) {
        // Set, not added: an item that was just equipped again may have asked for its life once more.
        Globals<ModifyLivesEvent>::RefPublishDelayed(hero).Value = _livesComponent.Lives;
        hero.Get<AppliedAdditionalLiveAbilityTag>();
    }

    Globals<UpdateExperienceGuiPanelEvent>::Publish(gui);
    Globals<UpdateCollectedItemsGuiEvent>::Publish(gui);
    Globals<UpdateKillCountGuiPanelEvent>::Publish(gui);
    // Health is not carried over, so the hero is healed by its maximum, which is read after the
    // items have been equipped.
    Globals<HealEvent>::RefPublishDelayed(hero).Value += hero.Get<MaxHealthComponent>().GetClampedValue();
}

void HeroProgressionData::SaveInventory(Entity hero) {
    const InventoryComponent& inventory = hero.Get<InventoryComponent>();
    // Clearing first makes a later save replace the earlier one instead of adding to it.
    _abilities.clear();
    // The data assets are recorded and not the item entities, so that Equip can give the same
    // items to another hero.
    for (const Entity ability : inventory.Abilities)
        _abilities.push_back(ability.Get<AbilityComponent>().AbilityDataRef);
    _artefacts.clear();
    for (const Entity artefact : inventory.Artefacts)
        _artefacts.push_back(artefact.Get<ArtefactComponent>().ArtefactDataRef);
}

void HeroProgressionData::LoadInventory(Entity hero, float runClock) const {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): unequipping changes the inventory.
    const InventoryComponent starting = hero.Get<InventoryComponent>();
    // Takes the items off from last to first: abilities A, B, C go in the order C, B, A.
    for (const Entity ability : starting.Abilities | std::views::reverse)
        ability.Get<AbilityComponent>().AbilityDataRef->Unequip(hero, ability);
    for (const Entity artefact : starting.Artefacts | std::views::reverse)
        artefact.Get<ArtefactComponent>().ArtefactDataRef->Unequip(hero, artefact);

    for (const auto ability : _abilities)
        ability->Equip(hero);
    for (const auto artefact : _artefacts)
        artefact->Equip(hero);
    // The bomb falls a whole cooldown into each new stage, not at its start.
    for (const Entity ability : hero.Get<InventoryComponent>().Abilities)
        if (dynamic_cast<const AtomicBombWeaponLogic*>(ability.Get<AbilityComponent>().AbilityLogic.get()))
            ability.Get<RateComponent>().Reset(runClock);
}

} // namespace dravelund
