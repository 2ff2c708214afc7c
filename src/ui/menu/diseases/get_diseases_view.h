/*
 * Turns the show and hide requests of GetDiseasesViewModel into animations run by coroutines.
 * Inject has to come before the first show, as dealing uses the instantiator, and SetViewModel
 * subscribes to the requests. The routines share the card and slot lists, which a new deal
 * empties, so after each wait they check that their card is still there.
 */
#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/routines/routine.h"
#include "engine/ui/rect_transform.h"
#include "ui/menu/diseases/get_diseases_view_model.h"
#include "ui/run/popups/heart_view.h"

namespace dravelund {

namespace engine {
class CanvasGroup;
}
class DiseasesProgressPanel;
class DiseaseViewData;
class GetDiseaseView;
class IInstantiator;
class MainMenuContext;
class SelectDiseasePanel;

// Deals the cards face down from a tilted start row into the target row. The first card turned is the hero's: the
// others fly back, and the turned one goes to the confirmation panel, whose continue closes the screen.
class GetDiseasesView : public BaseView<GetDiseasesViewModel> {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;
    void SetViewModel(GetDiseasesViewModel& viewModel) override;

    void Show(const HeroData& hero, AssetRef<SkinData> skin, const IDeceaseService::Diseases& diseases);
    void Hide();

    const std::vector<Ref<GetDiseaseView>>& ActiveDiseases() const { return _activeDiseases; }

private:
    struct Slot {
        // Target is the place in the dealt row, Start the one in the tilted row; a returning card
        // flies from Target to Start.
        Ref<RectTransform> Target, Start;
    };

    void OnDestroy() override;
    void DealCards(const IDeceaseService::Diseases& diseases);
    void ClearCards();
    Ref<RectTransform> NewPlaceholder(RectTransform& row, int index) const;
    Routine Entrance();
    Routine Exit();
    Routine CardsEntrance();
    Routine CardFlight(int index);
    Routine ReturnOthers(Ref<GetDiseaseView> chosen);
    Routine CardReturn(Ref<GetDiseaseView> card, int index);
    void OnUnlockRequested(GetDiseaseView& card);
    void SelectCard(GetDiseaseView& card);
    void SetButtons(bool enabled) const;

    float _showCardDuration = 0.45f;
    float _delayBetweenShowCard = 0.12f;
    Ref<CanvasGroup> _rootCanvasGroup;
    Ref<RectTransform> _viewContainer, _diseasesContainer, _startDiseasesContainer;
    Ref<GameObject> _root;
    Ref<SelectDiseasePanel> _selectDiseasePanel;
    Ref<DiseasesProgressPanel> _diseasesProgressPanel;
    Ref<HeartView> _heartView;
    Ref<GetDiseaseView> _cardTemplate;
    Ref<RectTransform> _placeholderTemplate;
    SerializedDictionary<AssetRef<BaseDisease>, AssetRef<DiseaseViewData>> _viewDataDictionary;

    std::vector<Ref<GetDiseaseView>> _activeDiseases;
    // At first one slot per card, in the same order. Each returning card appends another, so
    // beyond the dealt cards an index here no longer matches _activeDiseases.
    std::vector<Slot> _slots;
    // True from Show until a card is turned.
    bool _isFirstUnlockedDisease = false;
    Ref<GetDiseaseView> _selectedDiseaseView;
    Vec3 _containerRest{};
    // True between taking the notification lock in Entrance and releasing it in Exit.
    bool _holdsLock = false;
    // Owned here, because _heartView is handed the object itself in Inject.
    std::unique_ptr<HeartViewModel> _heartViewModel;
    Ref<IInstantiator> _instantiator;
    Ref<MainMenuContext> _context;
};

} // namespace dravelund
