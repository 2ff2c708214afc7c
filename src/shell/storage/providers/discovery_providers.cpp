/*
 * Answers whether an id has been found, and records new finds, by searching the plain lists in the
 * save record. Nothing here asks for a save, so whoever reports a find must do that.
 */
#include "shell/storage/providers/discovery_providers.h"

#include <algorithm>

namespace dravelund {
namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// Keeps the ids in the order of their first finding: adding a, b, a leaves a, b.
void AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (!Holds(ids, id)) ids.push_back(id);
}

} // namespace

void FoundArtefactsProvider::OnArtefactFound(const std::string& artefactId) {
    AddOnce(_data.FoundArtefacts, artefactId);
}

bool FoundArtefactsProvider::DidFindArtefact(const std::string& artefactId) const {
    return Holds(_data.FoundArtefacts, artefactId);
}

void FoundDiseasesProvider::OnDiseaseFound(const std::string& diseaseId) {
    AddOnce(_data.FoundDiseases, diseaseId);
}

bool FoundDiseasesProvider::DidFindDisease(const std::string& diseaseId) const {
    return Holds(_data.FoundDiseases, diseaseId);
}

void FoundEnemiesProvider::OnEnemyFound(const std::string& enemyId) {
    AddOnce(_data.FoundEnemies, enemyId);
}

bool FoundEnemiesProvider::DidFindEnemy(const std::string& enemyId) const {
    return Holds(_data.FoundEnemies, enemyId);
}

// A clip listed several times still gives one plain yes, since the search stops at the first
// match.
bool MusicStorageProvider::DidFindMusicClip(const std::string& clipId) const {
    return Holds(_data.FoundTrackIds, clipId);
}

} // namespace dravelund
