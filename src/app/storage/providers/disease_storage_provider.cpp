/*
 * Keeps each hero's diseases in two forms: the ids in the save record and the resolved assets in
 * _activeDeceases. The constructor builds the assets from the ids, the getters read the assets,
 * and adding or removing a disease changes both. Writing the record to the file is left to the
 * caller.
 */
#include "app/storage/providers/disease_storage_provider.h"

#include "engine/base/log.h"
#include "gameplay/actors/character_lists.h"
#include "gameplay/actors/hero_data.h"
#include "gameplay/combat/diseases/base_disease.h"
#include "meta/progression/diseases/decease_configuration.h"

namespace dravelund {

DiseaseStorageProvider::DiseaseStorageProvider(DiseaseStorageData& data, const CharactersPool& heroesPool,
                                               const DeceaseConfiguration& configuration)
    : _data(data) {
    // AddDeceases and RemoveDecease call value() on this optional, which would throw if it were
    // still empty.
    if (!_data.ActiveDisease) _data.ActiveDisease.emplace();
    for (const auto& [heroId, diseaseIds] : *_data.ActiveDisease) {
        // A hero outside the pool gets no assets, but the ids stay in the record.
        if (!heroesPool.Find(heroId)) continue;
        Diseases& carried = _activeDeceases[heroId];
        // An id that the game no longer has stays in the record, so that a later version may know it again.
        for (const std::string& id : diseaseIds)
            if (const AssetRef<BaseDisease> disease = configuration.Find(id))
                carried.push_back(disease);
            else
                Log::Error("Disease not found: {0}", id);
    }
}

DiseaseStorageProvider::Diseases DiseaseStorageProvider::GetDeceases(const HeroData& heroData) const {
    return GetDeceases(heroData.CharacterId);
}

DiseaseStorageProvider::Diseases DiseaseStorageProvider::GetDeceases(const std::string& heroId) const {
    const Diseases* carried = _activeDeceases.Find(heroId);
    // The caller gets a copy, so it can go through the list while it removes diseases from the
    // hero.
    return carried ? *carried : Diseases();
}

void DiseaseStorageProvider::AddDeceases(const HeroData& heroData, const Diseases& diseases) {
    Diseases& carried = _activeDeceases[heroData.CharacterId];
    std::vector<std::string>& savedIds = _data.ActiveDisease.value()[heroData.CharacterId];
    for (const AssetRef<BaseDisease> disease : diseases) {
        // Compares by id, and against the list that this loop extends, so a repeat within the
        // argument is caught too: adding A, A to a hero with none stores the first and warns about
        // the second.
        if (std::ranges::count(carried, disease->DiseaseId, &BaseDisease::DiseaseId) > 0) {
            Log::Warning("Hero already contains disease {0}", disease->DiseaseId);
            continue;
        }
        carried.push_back(disease);
        savedIds.push_back(disease->DiseaseId);
    }
}

void DiseaseStorageProvider::RemoveDecease(const HeroData& heroData, const BaseDisease& disease) {
    Diseases* carried = _activeDeceases.Find(heroData.CharacterId);
    if (!carried) return Log::Warning("Hero no contains diseases {0}", heroData.CharacterId);
    const auto found = std::ranges::find(*carried, disease.DiseaseId, &BaseDisease::DiseaseId);
    if (found == carried->end()) return Log::Warning("Hero no contains disease {0}", disease.DiseaseId);

    carried->erase(found);
    std::vector<std::string>& savedIds = _data.ActiveDisease.value()[heroData.CharacterId];
    // The id is searched for again because positions can differ between the two lists. With X
    // unknown to the configuration, saved ids X, A give the assets A alone, so A is at 0 in one
    // and at 1 in the other.
    if (const auto id = std::ranges::find(savedIds, disease.DiseaseId); id != savedIds.end()) savedIds.erase(id);
}

} // namespace dravelund
