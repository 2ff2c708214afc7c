/*
 * Keeps two lists of diseases for a hero: the saved one, and a working one with only what the game
 * can still use. The constructor fills the working list from the record, and later additions and
 * removals go to both. Reads use the working list alone. Changes stay in memory until someone asks
 * for a save.
 */
#include "shell/storage/providers/disease_storage_provider.h"

#include "engine/base/log.h"
#include "shell/storage/save_content.h"

#include <algorithm>

namespace dravelund {

DiseaseStorageProvider::DiseaseStorageProvider(DiseaseStorageData& data, const ISaveContent& content) : _data(data) {
    // Adding and removing call value() on this map, which throws when it is unset.
    if (!_data.ActiveDisease) _data.ActiveDisease.emplace();
    const std::vector<std::string> heroes = content.HeroIds();
    for (const auto& [heroId, diseaseIds] : *_data.ActiveDisease) {
        // Skips a hero the game no longer has, and leaves that hero's saved entry as it is.
        if (std::ranges::count(heroes, heroId) == 0) continue;
        Diseases& carried = _activeDeceases[heroId];
        // An id that the game no longer configures is passed over in silence, one whose asset is gone with an error;
        // either stays in the record, so that a later version may know it again.
        for (const std::string& id : diseaseIds)
            switch (content.FindDisease(id)) {
            case SavedDisease::NotConfigured: break;
            case SavedDisease::Unloaded: Log::Error("Disease not found: {0}", id); break;
            case SavedDisease::Loaded: carried.push_back(id); break;
            }
    }
}

DiseaseStorageProvider::Diseases DiseaseStorageProvider::GetDeceases(const std::string& heroId) const {
    const Diseases* carried = _activeDeceases.Find(heroId);
    // A hero without an entry gets an empty list, and asking does not create one.
    return carried ? *carried : Diseases();
}

void DiseaseStorageProvider::AddDeceases(const std::string& heroId, const Diseases& diseaseIds) {
    Diseases& carried = _activeDeceases[heroId];
    std::vector<std::string>& savedIds = _data.ActiveDisease.value()[heroId];
    for (const std::string& id : diseaseIds) {
        // Checked against the list as it grows, so an id given twice in one call is added once.
        // With a carried, adding a, b, b warns for a, adds b, then warns for the second b.
        if (std::ranges::count(carried, id) > 0) {
            Log::Warning("Hero already contains disease {0}", id);
            continue;
        }
        carried.push_back(id);
        savedIds.push_back(id);
    }
}

void DiseaseStorageProvider::RemoveDecease(const std::string& heroId, const std::string& diseaseId) {
    Diseases* carried = _activeDeceases.Find(heroId);
    if (!carried) return Log::Warning("Hero no contains diseases {0}", heroId);
    const auto found = std::ranges::find(*carried, diseaseId);
    if (found == carried->end()) return Log::Warning("Hero no contains disease {0}", diseaseId);

    carried->erase(found);
    std::vector<std::string>& savedIds = _data.ActiveDisease.value()[heroId];
    // Found by its own search, because the saved list may hold ids that the working one left out,
    // so positions can differ. With x, a saved and only a usable, a is first in one list and
    // second in the other.
    if (const auto id = std::ranges::find(savedIds, diseaseId); id != savedIds.end()) savedIds.erase(id);
}

} // namespace dravelund
