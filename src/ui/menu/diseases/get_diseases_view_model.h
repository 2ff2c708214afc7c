#pragma once

#include "engine/base/event.h"
#include "ui/menu/diseases/diseases_progress_view_model.h"
#include "ui/screens/view.h"

namespace dravelund {

template <class T>
class IFactory;
class IGameStartupService;
template <class T>
class IViewFactory;

// The get-disease screen: a hand of face-down cards for the next run's hero, one of which the player turns and keeps.
class GetDiseasesViewModel : public IViewModel {
public:
    explicit GetDiseasesViewModel(IDeceaseService& diseases) : ProgressViewModel(diseases), _diseases(diseases) {}

    void Show(const HeroData& hero, AssetRef<SkinData> skin, const IDeceaseService::Diseases& diseases);
    void Hide() const { OnHideRequestedEvent.Raise(); }
    // Records the disease for the hero at once, before any confirmation.
    void SelectedGameDisease(BaseDisease& disease);

    DiseasesProgressViewModel ProgressViewModel;
    Event<const HeroData&, AssetRef<SkinData>, const IDeceaseService::Diseases&> OnShowRequestedEvent;
    Event<> OnHideRequestedEvent;

private:
    IDeceaseService& _diseases;
    const HeroData* _hero = nullptr;
};

class IGetDiseaseService {
public:
    virtual ~IGetDiseaseService() = default;
    // Opens the screen with the diseases a run has left, if any.
    virtual void DiseaseCheck() = 0;
    // Deals a fresh hand to the next run's hero while he has a free slot, and opens the screen with it.
    virtual void TryGet() = 0;
};

// Opens the get-disease screen. Each opening makes its own view model and view, which last as long as the menu.
class GetDiseasesService : public IGetDiseaseService {
public:
    GetDiseasesService(IDeceaseService& diseases, IGameStartupService& startup,
                       IFactory<GetDiseasesViewModel>& viewModels, IViewFactory<GetDiseasesViewModel>& views)
        : _diseases(diseases), _startup(startup), _viewModels(viewModels), _views(views) {}

    void DiseaseCheck() override;
    void TryGet() override;

private:
    void Open(const IDeceaseService::Diseases& diseases);

    IDeceaseService& _diseases;
    IGameStartupService& _startup;
    IFactory<GetDiseasesViewModel>& _viewModels;
    IViewFactory<GetDiseasesViewModel>& _views;
};

} // namespace dravelund
