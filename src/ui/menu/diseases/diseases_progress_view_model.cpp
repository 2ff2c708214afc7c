/*
 * Reads the hero's diseases afresh from the service, keeps the list and its count, and raises an
 * event once both are up to date.
 */
#include "ui/menu/diseases/diseases_progress_view_model.h"

namespace dravelund {

IDeceaseService::Diseases DiseasesProgressViewModel::ReadDiseases() const {
    // Before Setup there is no hero, so the list is empty and the count 0.
    return _hero ? _diseases.GetHeroDiseases(*_hero) : IDeceaseService::Diseases{};
}

void DiseasesProgressViewModel::Show() {
    HeroDiseases = ReadDiseases();
    ActiveDiseasesAmount = static_cast<int>(HeroDiseases.size());
    OnShowEvent.Raise();
}

void DiseasesProgressViewModel::UpdateActiveDiseasesAmount() {
    HeroDiseases = ReadDiseases();
    const int count = static_cast<int>(HeroDiseases.size());
    if (count == ActiveDiseasesAmount) return;
    ActiveDiseasesAmount = count;
    OnActiveDiseasesAmountChanged.Raise();
}

} // namespace dravelund
