/*
 * Fills the legend's grid with one cell for each artefact and shows a pressed one in a pop-up.
 * Setup reduces the registry's levels to single artefacts, sorts them, makes the cells and sets
 * the counter. A press travels from the cell's button through ClickedOnEvent to
 * ShowSelectedArtefact, which fills the pop-up and opens it. The pop-up reuses the grid's own
 * element for its picture, so a change to that element shows in both places.
 */
#include "ui/menu/legend/artefacts_screen.h"

#include "core/utils/instantiator.h"
#include "engine/container/container.h"
#include "gameplay/abilities/artefact_data.h"
#include "gameplay/combat/inventory/rarity_localization_table.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/providers/discovery_providers.h"
#include "shell/widgets/popup_panel_view.h"
#include "ui/menu/legend/artefact_description_panel.h"

#include <algorithm>
#include <numeric>
#include <unordered_set>

namespace dravelund {

void ArtefactsGridElement::Describe(Fields& fields) {
    fields("unlockedView", _unlockedView).Required();
    fields("lockedView", _lockedView).Required();
    fields("icon", _icon).Required();
    fields("name", _name).Required();
    fields("rarityBorder", _rarityBorder).Required();
    fields("lockedRarityBorder", _lockedRarityBorder).Required();
    fields("button", _button).Required();
    fields("rarityLocalizationTable", _rarityLocalizationTable).Required();
}

void ArtefactsGridElement::Setup(const ArtefactData& artefact, bool isUnlocked) {
    _artefact = &artefact;
    const ItemDescription& description = artefact.ItemDescription();
    _icon->SetSprite(description.Icon);
    _name->SetLocalizationKey(description.NameKey);
    const Color rarity = _rarityLocalizationTable->GetRarityColor(artefact.ItemRarity());
    _rarityBorder->SetColor(rarity);
    // Both borders are coloured whichever view is shown, so ShowUnlockedView or ShowLockedView can
    // switch later without another Setup.
    _lockedRarityBorder->SetColor(rarity);
    ShowView(isUnlocked);
}

void ArtefactsGridElement::Start() {
    // _artefact is read at the press and not at subscription, so Setup may run before or after
    // Start. A press before Setup does nothing.
    _button->OnClick.Subscribe(this, [this] {
        if (_artefact) ClickedOnEvent.Raise(*_artefact);
    });
}

void ArtefactsGridElement::ShowView(bool unlocked) const {
    _unlockedView->SetActive(unlocked);
    _lockedView->SetActive(!unlocked);
}

void SelectedArtefactElement::Describe(Fields& fields) {
    fields("popupPanel", _popupPanel).Required();
    fields("element", _element).Required();
    fields("descriptionPanel", _descriptionPanel).Required();
    fields.Operation("Close", [this] { Close(); });
}

void SelectedArtefactElement::Setup(const ArtefactData& artefact) {
    // Unlocked is passed as a fixed true, so a press on a locked cell also opens the full picture
    // and description.
    _element->Setup(artefact, true);
    _descriptionPanel->Setup(artefact);
}

void SelectedArtefactElement::Open() const {
    _popupPanel->Open();
}

void SelectedArtefactElement::Close() const {
    _popupPanel->Close();
}

void ArtefactsScreen::Describe(Fields& fields) {
    LegendTab::Describe(fields);
    fields("gridRoot", _gridRoot).Required();
    fields("cellTemplate", _cellTemplate).Required();
    fields("selectedArtefact", _selectedArtefact).Required();
    fields("counter", _counter).Required();
    fields.Operation("RequestScreenClosure", [this] { RequestScreenClosure(); });
}

void ArtefactsScreen::Inject(Container& services) {
    services.Inject(_instantiator);
}

// Each call adds cells and removes none, so a second call would put a second set beside the first.
void ArtefactsScreen::Setup(ArtefactsSo& artefacts, FoundArtefactsProvider& found) {
    _cellTemplate->GetObject().SetActive(false);
    // Reducing comes before sorting because "first level listed" refers to the registry's order;
    // sorting first could pick another level where rarities differ. It also drops empty
    // references, which SortedByRarity and the loop below dereference unchecked.
    const std::vector<AssetRef<ArtefactData>> listed = SortedByRarity(OnePerArtefact(artefacts.GetArtefacts()));
    for (const AssetRef<ArtefactData>& artefact : listed) {
        const Ref<ArtefactsGridElement> cell = _instantiator->Instantiate(_cellTemplate, &*_gridRoot);
        cell->GetObject().SetActive(true);
        cell->Setup(*artefact, found.DidFindArtefact(artefact->ArtefactId()));
        cell->ClickedOnEvent.Subscribe(this, &ArtefactsScreen::ShowSelectedArtefact);
    }
    // The total is the length of the reduced list, so it counts artefacts and not their levels.
    // The found number comes from the provider, not from the cells.
    _counter->SetParameters(found.GetFoundArtefactsCount(), static_cast<int>(listed.size()));
}

void ArtefactsScreen::ShowSelectedArtefact(const ArtefactData& artefact) const {
    // Filled before it opens, so the pop-up doesn't appear with the artefact pressed before.
    _selectedArtefact->Setup(artefact);
    _selectedArtefact->Open();
}

std::vector<AssetRef<ArtefactData>> OnePerArtefact(const std::vector<AssetRef<ArtefactData>>& levels) {
    std::vector<AssetRef<ArtefactData>> first;
    // insert reports true only for an id not met yet. Levels with the ids a, a, b and an empty
    // reference leave the first a and b, in that order.
    std::unordered_set<std::string> seen;
    for (const AssetRef<ArtefactData>& level : levels)
        if (level && seen.insert(level->ArtefactId()).second) first.push_back(level);
    return first;
}

std::vector<AssetRef<ArtefactData>> SortedByRarity(std::vector<AssetRef<ArtefactData>> artefacts) {
    std::vector<size_t> order(artefacts.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The rarity number is negated, so higher numbers come first, and the index settles ties, as
    // std::ranges::sort alone promises no stability. Rarities 0, 2, 2 give the keys (0,0), (-2,1),
    // (-2,2) and thus the order 1, 2, 0. Only indices move during the sort, so the key can keep
    // reading artefacts by position.
    const auto key = [&artefacts](size_t i) { return std::pair(-static_cast<int>(artefacts[i]->ItemRarity()), i); };
    std::ranges::sort(order, {}, key);
    std::vector<AssetRef<ArtefactData>> sorted;
    sorted.reserve(order.size());
    for (const size_t i : order)
        sorted.push_back(artefacts[i]);
    return sorted;
}

} // namespace dravelund
