/*
 * Adds the `offer` step, which publishes a level-up, a set of cards or a chest to the GUI world.
 * For the first two, the items travel as a map from each item to a callback that grants it, along
 * with a callback that lets the clock go on. A grant looks the hero up again when it runs, since
 * that can be later than the step itself.
 */
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/world_provider.h"
#include "core/events/globals.h"
#include "core/events/gui_events.h"
#include "engine/content/content.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/ability_data.h"
#include "gameplay/combat/drops/game_item_data.h"
#include "gameplay/combat/inventory/base_item_data.h"
#include "playtest/arguments.h"
#include "playtest/script.h"

// Offers that the run's progression makes, made here on the spot: a level-up, the artefact cards, a chest.
namespace dravelund::playtest {
namespace {

Entity LivingHero(const Node& step) {
    const Entity hero = WorldProvider::HasGameWorld() ? WorldProvider::Hero() : Entity();
    if (hero.IsDead()) step.Fail("there is no hero to offer it to");
    return hero;
}

// An ability the hero has at an earlier level is raised; anything else is equipped, as `give` does.
void Grant(AssetRef<BaseItemData> item) {
    const Entity hero = WorldProvider::Hero();
    if (hero.IsDead()) return;
    // An ability is raised only from the level just before it: if an owned one has level 3 as its
    // UpgradeData, offering level 3 raises it, while offering level 4 falls through to Equip.
    if (const auto ability = item.As<AbilityData>())
        for (const Entity owned : hero.Get<InventoryComponent>().Abilities) {
            const AssetRef<AbilityData> data = owned.Get<AbilityComponent>().AbilityDataRef;
            if (data->AbilityId() == ability->AbilityId() && data->UpgradeData() == ability)
                return data->Upgrade(hero, owned);
        }
    item->Equip(hero);
}

UpgradeActions ActionsOf(const Node& step, std::string_view key) {
    UpgradeActions actions;
    for (const std::string& address : ValueOr(step, key, std::vector<std::string>())) {
        const AssetRef<BaseItemData> item = Content::Load<BaseItemData>(address);
        // The item is captured by value, so the callback still holds it after this function has
        // returned.
        actions[item] = [item] { Grant(item); };
    }
    return actions;
}

// As the progression does, the clock is held paused until the offer is settled.
std::function<void()> Unpausing() {
    TimeTracker::Instance()->PauseGame();
    return [] {
        // The tracker is looked up anew, as it may be gone by the time the offer is settled.
        if (const Ref<TimeTracker>& clock = TimeTracker::Instance()) clock->UnpauseGame();
    };
}

void Offer(Script& script, const Node& step) {
    AllowOnly(step, {"levelUp", "cards", "drawNew", "chest", "count"});
    LivingHero(step);
    EcsWorld& gui = WorldProvider::GuiWorld();
    // If the step names more than one kind, the first found in this order is offered. The chest
    // alone neither pauses the clock nor carries callbacks.
    if (step.Find("levelUp")) {
        Globals<StartNormalUpgradesProcessEvent>::Publish(gui, {ActionsOf(step, "levelUp"), Unpausing()});
    } else if (step.Find("cards")) {
        Globals<ShowCardPanelEvent>::Publish(gui, {ActionsOf(step, "cards"), ActionsOf(step, "drawNew"), Unpausing()});
    } else if (step.Find("chest")) {
        StartGiveDropChestEvent chest{.GetRewardsCount = ValueOr(step, "count", 1)};
        for (const std::string& address : As<std::vector<std::string>>(Required(step, "chest")))
            chest.AvailableRewards.push_back({Content::Load<GameItemData>(address), 1});
        Globals<StartGiveDropChestEvent>::Publish(gui, std::move(chest));
    } else {
        step.Fail("give levelUp, cards or chest");
    }
    script.Game.RunFrames();
}

} // namespace

void AddOfferWords(Vocabulary& words) {
    words.Steps["offer"] = Offer;
}

} // namespace dravelund::playtest
