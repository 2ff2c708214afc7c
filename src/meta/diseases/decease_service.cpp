/*
 * Deals, records and treats the diseases of heroes, and marks the start and the win of a descent
 * in the save. ForceGetDeceases only proposes cards; AddSelectedGameDisease then stores the
 * accepted ones and raises the given count, which moves later deals from the scripted list to the
 * random pool. Changes are written out with SaveAll before a method returns.
 */
#include "meta/diseases/decease_service.h"

#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/diseases/base_disease.h"
#include "meta/startup/game_startup_service.h"
#include "scenario/run_scenario.h"
#include "shell/storage/clamped_sum.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/discovery_providers.h"
#include "shell/storage/providers/disease_storage_provider.h"

namespace dravelund {

constexpr int ScriptedCardCount = 3;

bool DeceaseService::TryTreat(const HeroData& hero, const TreatData& treat, const BaseDisease& disease) {
    // With a probability of 0.25, a draw of 0.3 fails and changes nothing, while 0.2 removes the
    // disease and saves.
    if (Random::Value() > treat.Probability) return false;
    RemoveDisease(hero, disease);
    return true;
}

void DeceaseService::StartGame() {
    if (!IsDescent()) return;
    DiseaseStorageProvider& saved = _storage.DiseaseStorageProvider();
    saved.SetStartGameTime(DateTime::Now());
    // WinGame or AddSelectedGameDisease sets this to true again.
    saved.SetGameResultGiven(false);
    saved.SetGameResul(DiseaseGameResulEnum::Unfinished);
    _storage.SaveAll();
}

void DeceaseService::WinGame() {
    if (!IsDescent()) return;
    _storage.DiseaseStorageProvider().SetGameResultGiven(true);
    _storage.DiseaseStorageProvider().SetGameResul(DiseaseGameResulEnum::Victory);
    _storage.SaveAll();
}

IDeceaseService::Diseases DeceaseService::ForceGetDeceases(const HeroData& hero) const {
    const DiseaseStorageProvider& saved = _storage.DiseaseStorageProvider();
    // The count is of accepted diseases, not of dealings. At 0 the deal is three copies of
    // ScriptedDiseases[0], so the player has no real choice.
    if (const auto given = static_cast<std::size_t>(saved.GivenDiseasesAmount());
        given < _configuration.ScriptedDiseases.size())
        return Diseases(ScriptedCardCount, _configuration.ScriptedDiseases[given]);

    // A copy, so that taking out what the hero already carries leaves the configuration whole.
    auto pool = _configuration.Deceases.Deceases;
    for (const std::string& carried : saved.GetDeceases(hero.CharacterId())) {
        const auto entry = std::ranges::find(pool, carried, [](const auto& card) { return card.Item->DiseaseId(); });
        if (entry != pool.end()) pool.erase(entry);
    }
    Diseases dealt;
    // If the hero carries the whole pool, nothing is dealt.
    while (!pool.empty() && std::ssize(dealt) < _configuration.Deceases.GetDiseasesCount)
        dealt.push_back(GetRandom(pool));
    return dealt;
}

void DeceaseService::AddSelectedGameDisease(const HeroData& hero, BaseDisease& disease) {
    AddSelectedGameDisease(hero, Diseases{disease});
}

// Stores the whole list with one save. The count grows by its size: from 2, one accepted disease
// makes 3, and with three scripted diseases the next deal comes from the pool.
void DeceaseService::AddSelectedGameDisease(const HeroData& hero, const Diseases& diseases) {
    DiseaseStorageProvider& saved = _storage.DiseaseStorageProvider();
    std::vector<std::string> ids;
    for (const auto disease : diseases)
        ids.push_back(disease->DiseaseId());
    saved.AddDeceases(hero.CharacterId(), ids);
    saved.SetGameResultGiven(true);
    saved.SetGivenDiseasesAmount(ClampedSum(saved.GivenDiseasesAmount(), static_cast<int>(diseases.size())));
    for (const std::string& id : ids)
        _storage.FoundDiseases().OnDiseaseFound(id);
    _storage.SaveAll();
}

void DeceaseService::RemoveDisease(const HeroData& hero, const BaseDisease& disease) {
    _storage.DiseaseStorageProvider().RemoveDecease(hero.CharacterId(), disease.DiseaseId());
    _storage.SaveAll();
}

bool DeceaseService::IsDescent() const {
    // There may be no run scenario at all, which counts as not being in a descent.
    const auto scenario = _startup.RunScenario();
    return scenario && scenario->GameMode() == GameModeEnum::Descent;
}

} // namespace dravelund
