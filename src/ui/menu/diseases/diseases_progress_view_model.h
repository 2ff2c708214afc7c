#pragma once

#include "engine/base/event.h"
#include "meta/diseases/decease_service.h"
#include "ui/screens/view.h"

namespace dravelund {

class SkinData;

// How many of a hero's disease slots are taken, for the panel of the get-diseases screen.
class DiseasesProgressViewModel : public IViewModel {
public:
    explicit DiseasesProgressViewModel(IDeceaseService& diseases) : _diseases(diseases) {}

    void Setup(const HeroData& hero, AssetRef<dravelund::SkinData> skin) {
        _hero = &hero;
        SkinData = skin;
    }
    void Show();
    // Tells the panel only when the count has changed.
    void UpdateActiveDiseasesAmount();

    int MaxHeroDeceases() const { return _diseases.MaxHeroDeceases(); }
    const HeroData* HeroData() const { return _hero; }

    int ActiveDiseasesAmount = 0;
    IDeceaseService::Diseases HeroDiseases;
    AssetRef<dravelund::SkinData> SkinData;
    Event<> OnShowEvent, OnActiveDiseasesAmountChanged;

private:
    IDeceaseService::Diseases ReadDiseases() const;

    IDeceaseService& _diseases;
    const dravelund::HeroData* _hero = nullptr;
};

} // namespace dravelund
