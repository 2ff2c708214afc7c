#pragma once

#include "core/utils/serialized_dictionary.h"
#include "engine/content/asset.h"
#include "engine/ui/rect_transform.h"
#include "ui/menu/legend/legend_tab.h"

namespace dravelund {

class BaseDisease;
class DiseaseInfoView;
class DiseaseViewData;
class FoundDiseasesProvider;
class GetDiseaseView;
class IDeceaseService;
class IInstantiator;
class LocalizedTextWithParameters;

// Every disease as a card, face up once a hero has caught it. A found card flies to the info pop-up when pressed and
// back when the pop-up is cancelled; one at a time.
class DiseasesScreen : public LegendTab {
public:
    void Describe(Fields& fields) override;
    void Inject(Container& services) override;

    void Setup(IDeceaseService& diseases, FoundDiseasesProvider& found);
    // Bound to the tab's close control.
    void RequestScreenClosure() { RequestClose(); }
    void OpenScreen() override;
    // Diseases caught since the last look turn face up.
    void UpdateView();

    const std::vector<Ref<GetDiseaseView>>& Cards() const { return _cards; }
    GetDiseaseView* Selected() const { return _selected.Get(); }

private:
    void Awake() override;
    void OnSelectRequested(GetDiseaseView& card);
    void OnSelectionCanceled();
    void SetCounter() const;

    Ref<RectTransform> _cardContainer;
    Ref<LocalizedTextWithParameters> _counter; // {0} found of {1}
    Ref<DiseaseInfoView> _diseaseInfoView;
    Ref<GetDiseaseView> _cardTemplate;
    SerializedDictionary<AssetRef<BaseDisease>, AssetRef<DiseaseViewData>> _viewData;
    IDeceaseService* _diseases = nullptr;
    FoundDiseasesProvider* _found = nullptr;
    std::vector<Ref<GetDiseaseView>> _cards;
    Ref<GetDiseaseView> _selected;
    Ref<IInstantiator> _instantiator;
};

} // namespace dravelund
