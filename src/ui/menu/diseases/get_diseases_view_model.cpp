/*
 * Opens the get-disease screen for the next run's hero and passes the player's choice on to the
 * disease service. Both entry points of the service end in Open, which makes the view model, then
 * the view, then shows the hand.
 */
#include "ui/menu/diseases/get_diseases_view_model.h"

#include "core/utils/factory.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/actors/skins.h"
#include "meta/startup/game_startup_service.h"
#include "ui/screens/view_factory.h"

namespace dravelund {

void GetDiseasesViewModel::Show(const HeroData& hero, AssetRef<SkinData> skin,
                                const IDeceaseService::Diseases& diseases) {
    _hero = &hero;
    OnShowRequestedEvent.Raise(hero, skin, diseases);
    ProgressViewModel.Setup(hero, skin);
    ProgressViewModel.Show();
}

void GetDiseasesViewModel::SelectedGameDisease(BaseDisease& disease) {
    if (!_hero) throw Error("A disease was chosen before the screen was shown");
    _diseases.AddSelectedGameDisease(*_hero, disease);
    // Comes after the disease is added, since the progress model reads the list again and compares
    // counts.
    ProgressViewModel.UpdateActiveDiseasesAmount();
}

void GetDiseasesService::DiseaseCheck() {
    const IDeceaseService::Diseases diseases = _diseases.GetGameDeceases();
    if (!diseases.empty()) Open(diseases);
}

void GetDiseasesService::TryGet() {
    const AssetRef<HeroData> hero = _startup.Hero();
    if (!hero) return;
    // Checked before dealing, so no hand is drawn for a hero whose slots are full: with a maximum
    // of 3, a hero with 3 diseases stops here.
    if (static_cast<int>(_diseases.GetHeroDiseases(*hero).size()) >= _diseases.MaxHeroDeceases()) return;
    const IDeceaseService::Diseases dealt = _diseases.ForceGetDeceases(*hero);
    if (!dealt.empty()) Open(dealt);
}

void GetDiseasesService::Open(const IDeceaseService::Diseases& diseases) {
    const AssetRef<HeroData> hero = _startup.Hero();
    if (!hero) throw Error("The get-disease screen needs the next run's hero");
    GetDiseasesViewModel& viewModel = _viewModels.Create();
    // The view must exist before Show, which reaches it through events it has subscribed to.
    _views.Create(viewModel);
    viewModel.Show(*hero, _startup.HeroSkin(), diseases);
}

} // namespace dravelund
