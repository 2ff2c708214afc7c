/*
 * Turns a card panel event into a change to the hero: a routine fills and shows the panel through
 * the view model, waits for a selection, applies it, calls the publisher back and hides the panel
 * a frame later. The pick is looked up among the actions of the offer, then among those of the
 * second offer. An artefact found in neither is taken for an upgraded card and goes through the
 * swap of inventory and pool.
 */
#include "ui/run/cards/handle_show_card_panel_event_system.h"

#include "core/ecs/world_provider.h"
#include "core/utils/coroutine_runner.h"
#include "engine/base/log.h"
#include "gameplay/abilities/ability_components.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/combat/offer_components.h"
#include "ui/run/cards/card_panel_view_model.h"

namespace dravelund {
namespace {

std::vector<AssetRef<BaseItemData>> KeysOf(const UpgradeActions& actions) {
    std::vector<AssetRef<BaseItemData>> keys;
    for (const auto& [item, action] : actions)
        keys.push_back(item);
    return keys;
}

Routine HideNextFrame(CardPanelViewModel* viewModel) {
    co_await NextFrame();
    viewModel->Hide();
}

} // namespace

void HandleShowCardPanelEventSystem::Run() {
    // Only the first: the publisher sends one a stage.
    if (!_filter.IsEmpty()) StartRoutine(ProcessUpgradeEventAsync(_filter.First().get<1>()));
}

// The event comes by value, so the routine keeps its own copy across the waits.
Routine HandleShowCardPanelEventSystem::ProcessUpgradeEventAsync(ShowCardPanelEvent event) {
    const AssetRef<BaseItemData> chosen =
        co_await SelectUpgradeAsync(KeysOf(event.UpgradeActions), KeysOf(event.DrawNewUpgradeActions));
    Apply(event, chosen);
    if (event.OnProcessFinishedCallback) event.OnProcessFinishedCallback();
    CoroutineRunner::Instance().StartRoutine(HideNextFrame(&_cardPanelViewModel));
}

Task<AssetRef<BaseItemData>>
HandleShowCardPanelEventSystem::SelectUpgradeAsync(std::vector<AssetRef<BaseItemData>> offer,
                                                   std::vector<AssetRef<BaseItemData>> drawNew) {
    if (offer.empty()) throw Error("Items count = 0.");
    std::optional<AssetRef<BaseItemData>> chosen;
    Owner selection;
    _cardPanelViewModel.SetupCards(std::move(offer), std::move(drawNew));
    _cardPanelViewModel.Show();
    // The handler writes to a local of this suspended routine, so the subscription must not
    // outlive the choice.
    _cardPanelViewModel.OnSelectItemUpgrade.Subscribe(&selection,
                                                      [&chosen](AssetRef<BaseItemData> item) { chosen = item; });
    co_await WaitUntil([&chosen] { return chosen.has_value(); });
    selection.End();
    co_return *chosen;
}

void HandleShowCardPanelEventSystem::Apply(const ShowCardPanelEvent& event, AssetRef<BaseItemData> chosen) {
    if (const auto* action = event.UpgradeActions.Find(chosen)) {
        // An entry with an empty action still counts as found, so the swap below is not tried for
        // it.
        if (*action) (*action)();
    } else if (const auto* drawn = event.DrawNewUpgradeActions.Find(chosen)) {
        if (*drawn) (*drawn)();
    } else if (const auto artefact = chosen.As<ArtefactData>()) {
        SwapForUpgradedCard(WorldProvider::Hero(), artefact);
    }
}

void HandleShowCardPanelEventSystem::SwapForUpgradedCard(Entity hero, AssetRef<ArtefactData> chosen) {
    const auto& artefacts = hero.Get<InventoryComponent>().Artefacts;
    // Looks two levels down: for a chosen level 3 it finds the owned level 1, whose upgrade, level
    // 2, was the card offered.
    const auto outranked = std::ranges::find_if(artefacts, [&](Entity owned) {
        const auto upgrade = owned.Get<ArtefactComponent>().ArtefactDataRef->UpgradeData();
        return upgrade && upgrade->UpgradeData() == chosen;
    });
    const Entity replaced = outranked == artefacts.end() ? Entity() : *outranked;

    auto& pool = *hero.Get<LevelUpConfigurationComponent>().ArtefactsPool;
    // With level 3 chosen, levels 2, 3 and 4 leave the pool here, and level 1 follows below if it
    // is owned.
    std::erase_if(pool, [&](AssetRef<ArtefactData> artefact) { return artefact->UpgradeData() == chosen; });
    std::erase(pool, chosen);
    if (chosen->UpgradeData()) std::erase(pool, chosen->UpgradeData());
    if (!replaced.IsNull()) {
        const auto owned = replaced.Get<ArtefactComponent>().ArtefactDataRef;
        std::erase(pool, owned);
        owned->Unequip(hero, replaced);
    }
    chosen->Equip(hero);
}

} // namespace dravelund
