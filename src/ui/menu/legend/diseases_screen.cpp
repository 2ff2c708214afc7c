/*
 * Builds a card for each disease and sends at most one of them at a time to the info view. Setup
 * stores the two sources and makes the cards, and the counter can be set only after that, because
 * it reads both. Opening the tab refreshes counter and cards before the panel opens. A card's
 * select request and the info view's cancel event form a pair, tied together by the selected card.
 */
#include "ui/menu/legend/diseases_screen.h"

#include "core/utils/instantiator.h"
#include "core/utils/rect_transform_extensions.h"
#include "engine/container/container.h"
#include "gameplay/combat/diseases/base_disease.h"
#include "meta/diseases/decease_service.h"
#include "meta/diseases/disease_view_data.h"
#include "shell/localisation/localized_text.h"
#include "shell/storage/providers/discovery_providers.h"
#include "ui/menu/diseases/disease_cards.h"

namespace dravelund {

void DiseasesScreen::Describe(Fields& fields) {
    LegendTab::Describe(fields);
    fields("cardContainer", _cardContainer).Required();
    fields("counter", _counter).Required();
    fields("diseaseInfoView", _diseaseInfoView).Required();
    fields("cardTemplate", _cardTemplate).Required();
    fields("viewData", _viewData);
    fields.Operation("RequestScreenClosure", [this] { RequestScreenClosure(); });
}

void DiseasesScreen::Inject(Container& services) {
    services.Inject(_instantiator);
}

void DiseasesScreen::Awake() {
    _diseaseInfoView->SelectionCanceledEvent.Subscribe(this, &DiseasesScreen::OnSelectionCanceled);
}

// The template is switched off so that it does not show as an extra card, and each clone is
// switched on in turn. Cards are appended, so a second call would add a second set.
void DiseasesScreen::Setup(IDeceaseService& diseases, FoundDiseasesProvider& found) {
    _diseases = &diseases;
    _found = &found;
    _cardTemplate->GetObject().SetActive(false);
    for (const AssetRef<BaseDisease>& disease : diseases.AllDiseases()) {
        const Ref<GetDiseaseView> card = _instantiator->Instantiate(_cardTemplate, &*_cardContainer);
        card->GetObject().SetActive(true);
        card->Setup(disease, _viewData.At(disease), found.DidFindDisease(disease->DiseaseId()));
        card->OnRequestSelectEvent.Subscribe(this, &DiseasesScreen::OnSelectRequested);
        _cards.push_back(card);
    }
    SetCounter();
}

void DiseasesScreen::OpenScreen() {
    UpdateView();
    LegendTab::OpenScreen();
}

void DiseasesScreen::UpdateView() {
    // Before Setup there is no source to read, and SetCounter would go through null pointers.
    if (!_found) return;
    SetCounter();
    for (const Ref<GetDiseaseView>& card : _cards) {
        if (!card || !_found->DidFindDisease(card->Disease()->DiseaseId())) continue;
        // The card is set up again from the data it already holds, now as found; cards not yet
        // found are left alone.
        card->Setup(card->Disease(), card->ViewData(), true);
        SetPivotWithoutMovement(card->Rect(), {0, 1});
        card->EnableButton();
    }
}

void DiseasesScreen::SetCounter() const {
    // With 3 of 12 diseases found, this passes 3 and 12.
    _counter->SetParameters(_found->GetFoundDiseasesCount(), static_cast<int>(_diseases->AllDiseases().size()));
}

void DiseasesScreen::OnSelectRequested(GetDiseaseView& card) {
    // Further requests are ignored until a cancel empties the selection.
    if (_selected) return;
    _diseaseInfoView->Open(nullptr, card);
    _selected = Ref<GetDiseaseView>(&card);
    card.Select(_diseaseInfoView->DiseaseTargetRectTransform());
}

void DiseasesScreen::OnSelectionCanceled() {
    if (!_selected) return;
    _diseaseInfoView->Close();
    _selected->Deselect(_diseaseInfoView->DiseaseTargetRectTransform());
    _selected = {};
}

} // namespace dravelund
