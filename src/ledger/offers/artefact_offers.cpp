/*
 * Offers the hero artefacts at the end of a stage, and passes chest rewards on to the GUI. An
 * event starts a routine that pauses the game, waits for the field to be covered, draws two sets
 * of cards and shows them in a panel. The actions behind the cards are kept in _upgradeActions,
 * which both draws share. When the player is done, or if something fails, the next stage is asked
 * for and the game unpaused.
 */
#include "core/ecs/clock/time_tracker.h"
#include "core/ecs/run_worlds.h"
#include "core/events/globals.h"
#include "engine/base/time.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/combat/experience/level_up_config.h"
#include "gameplay/combat/inventory/inventory_components.h"
#include "gameplay/combat/run_events.h"
#include "ledger/offers/field_cover.h"
#include "ledger/offers/offer_systems.h"
#include "ledger/offers/offers.h"

namespace dravelund {
namespace {

// Pause between two looks at whether the card panel has finished.
constexpr double SecondsBetweenLooks = 0.01;
// A cover that never shuts (the shutter's object switched off, say) must not hold the run for ever.
constexpr double LongestShutterWait = 3;

// A reference to the hero's real pool, so what the callers erase stays out of later offers.
std::vector<AssetRef<ArtefactData>>& PoolOf(Entity hero) {
    return *hero.Get<LevelUpConfigurationComponent>().ArtefactsPool;
}

// Waits for the cover to report that it is shut or for the time limit, whichever comes first. The
// limit runs on real time, because the game is paused meanwhile. Running out of time is logged but
// is no failure: the offer goes on.
Routine WaitUntilCovered(const FieldCover* cover) {
    // Shared with the callback, which may still hold the flag after this routine has ended.
    const auto shown = std::make_shared<bool>(false);
    const Owner listener;
    cover->Close(listener, [shown] { *shown = true; });
    const double giveUpAt = Time::Realtime() + LongestShutterWait;
    co_await WaitUntil([shown, giveUpAt] { return *shown || Time::Realtime() >= giveUpAt; });
    if (!*shown) Log::Error("The shutter did not close in {0} seconds", LongestShutterWait);
}

} // namespace

void HandleGivePlayerArtefactEventSystem::Init() {
    _worlds = Injected<RunWorlds>();
    _clock = Injected<TimeTracker>();
    _cover = &Injected<const FieldCover>();
}

void HandleGivePlayerArtefactEventSystem::Run() {
    if (_filter.IsEmpty() || !_worlds->Hero().IsAlive()) return;
    // One routine per run of the system, however many events came in that frame.
    StartRoutine(OfferArtefacts());
}

// Whatever goes wrong, the run goes on to the next stage rather than stay behind the shutter.
Routine HandleGivePlayerArtefactEventSystem::OfferArtefacts() {
    const Ref<TimeTracker> clock = _clock;
    clock->PauseGame();
    try {
        co_await WaitUntilCovered(_cover);
        // Drops the actions of the previous offer, which were made for the artefacts carried then.
        _upgradeActions.clear();
        // Read after the wait, so that the offer is made to the hero of this moment.
        const Entity hero = _worlds->Hero();
        if (const LevelUpConfigurationComponent* offers = OffersOf(hero)) {
            // Before the draws, so that they see a pool without null entries or artefacts already
            // carried.
            ValidateItemsPool(hero);
            const int count = offers->LevelUpConfig->ArtefactOptionsCount();
            UpgradeActions first = GetPossibleUpgrades(hero, count);
            UpgradeActions second = GetPossibleUpgrades(hero, count);
            // With nothing to offer no panel is shown, as no one would then set the flag, and the
            // run goes straight on.
            if (!first.empty()) {
                const auto finished = std::make_shared<bool>(false);
                Globals<ShowCardPanelEvent>::Publish(
                    _worlds->GuiWorld(), {std::move(first), std::move(second), [finished] { *finished = true; }});
                while (!*finished)
                    co_await WaitForSecondsRealtime(SecondsBetweenLooks);
            }
        }
    } catch (...) {
        Log::Exception();
    }
    // Stands after the try block so that it is reached on success and failure alike.
    Globals<LoadNextStageEvent>::PublishDelayed(World());
    if (clock) clock->UnpauseGame();
}

UpgradeActions HandleGivePlayerArtefactEventSystem::GetPossibleUpgrades(Entity hero, int count) {
    std::vector<AssetRef<ArtefactData>> upgrades = GetArtefactUpgrades(hero);
    std::vector<AssetRef<ArtefactData>> news = GetNewArtefacts(hero);
    const float upgradeChance = OffersOf(hero)->LevelUpConfig->UpgradeArtefactChance();

    UpgradeActions offer;
    Drawing drawing{offer, _upgradeActions, count};
    while (drawing.Remaining >= 1) {
        // Upgrades win when no new artefact is left, otherwise by chance. With a chance of 0.3, a
        // roll of 0.25 gives an upgrade and 0.5 a new artefact. When both lists are empty the
        // offer ends short of the count.
        const bool upgrade = !upgrades.empty() && (news.empty() || Random::Value() <= upgradeChance);
        if (upgrade)
            drawing.Take(upgrades, 0);
        else if (!news.empty())
            drawing.TakeOneOf(news, [](AssetRef<ArtefactData>) { return 1.f; });
        else
            break;
    }
    return offer;
}

// Lists the next level of each carried artefact that has one, shuffled, so that taking the first
// is a random pick.
std::vector<AssetRef<ArtefactData>> HandleGivePlayerArtefactEventSystem::GetArtefactUpgrades(Entity hero) {
    std::vector<AssetRef<ArtefactData>> upgrades;
    for (const Entity artefact : hero.Get<InventoryComponent>().Artefacts) {
        const AssetRef<ArtefactData> current = artefact.Get<ArtefactComponent>().ArtefactDataRef;
        const AssetRef<ArtefactData> next = current->UpgradeData();
        // Two carried artefacts may lead to the same upgrade; only the first gets an action and a
        // place in the list.
        if (!next || _upgradeActions.Contains(next)) continue;
        upgrades.push_back(next);
        _upgradeActions.Add(next, [hero, artefact, current, next] {
            // The action runs when a card is chosen, which is later than this call, so the hero is
            // tested again.
            if (!hero.IsAlive()) return;
            // Both levels leave the pool, or either could come back later as a new artefact.
            std::erase(PoolOf(hero), current);
            std::erase(PoolOf(hero), next);
            current->Upgrade(hero, artefact);
        });
    }
    Shuffle(upgrades);
    return upgrades;
}

std::vector<AssetRef<ArtefactData>> HandleGivePlayerArtefactEventSystem::GetNewArtefacts(Entity hero) {
    const LevelUpConfigurationComponent& offers = *OffersOf(hero);
    // With the inventory full, only upgrades can be offered: at a limit of 6, a hero carrying 6
    // gets an empty list.
    if (std::ssize(hero.Get<InventoryComponent>().Artefacts) >= offers.LevelUpConfig->MaxArtefactsCount) return {};
    std::vector<AssetRef<ArtefactData>> news;
    for (const AssetRef<ArtefactData> artefact : *offers.ArtefactsPool) {
        news.push_back(artefact);
        // The artefact is listed either way, but its action is added once, although the two draws
        // both come through here.
        if (_upgradeActions.Contains(artefact)) continue;
        _upgradeActions.Add(artefact, [hero, artefact] {
            if (!hero.IsAlive()) return;
            artefact->Equip(hero);
            std::erase(PoolOf(hero), artefact);
        });
    }
    Shuffle(news);
    return news;
}

void HandleGivePlayerArtefactEventSystem::ValidateItemsPool(Entity hero) {
    std::vector<AssetRef<ArtefactData>> carried;
    for (const Entity artefact : hero.Get<InventoryComponent>().Artefacts)
        carried.push_back(artefact.Get<ArtefactComponent>().ArtefactDataRef);
    std::erase_if(PoolOf(hero), [&](AssetRef<ArtefactData> artefact) { return !artefact || Lists(carried, artefact); });
}

void HandleGivePlayerDropChestEventSystem::Init() {
    _worlds = Injected<RunWorlds>();
}

// Only forwards the rewards and their count to the GUI world, one event per chest, and does not
// pause the game itself.
void HandleGivePlayerDropChestEventSystem::Run() {
    if (_filter.IsEmpty() || !_worlds->Hero().IsAlive()) return;
    for (auto [entity, chest] : _filter)
        Globals<StartGiveDropChestEvent>::Publish(_worlds->GuiWorld(), {chest.AvailableRewards, chest.GetRewardsCount});
}

} // namespace dravelund
