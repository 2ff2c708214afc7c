/*
 * Records which artefacts, diseases and enemies have been found and answers whether a given one
 * was, with the same question for music clips. Each provider works on its own list of ids through
 * the two helpers. The methods change memory only and ask for no write to the file.
 */
#include "app/storage/providers/discovery_providers.h"

#include "gameplay/abilities/artefact_data.h"
#include "gameplay/actors/character_data.h"
#include "gameplay/combat/diseases/base_disease.h"

namespace dravelund {
namespace {

bool Holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// A second find changes nothing, so the ids stay in the order of their first finding.
void AddOnce(std::vector<std::string>& ids, const std::string& id) {
    if (!Holds(ids, id)) ids.push_back(id);
}

} // namespace

void FoundArtefactsProvider::OnArtefactFound(const ArtefactData& artefact) {
    AddOnce(_ids, artefact.ArtefactId);
}

bool FoundArtefactsProvider::DidFindArtefact(const ArtefactData& artefact) const {
    return Holds(_ids, artefact.ArtefactId);
}

void FoundDiseasesProvider::OnDiseaseFound(const BaseDisease& disease) {
    AddOnce(_ids, disease.DiseaseId);
}

bool FoundDiseasesProvider::DidFindDisease(const BaseDisease& disease) const {
    return Holds(_ids, disease.DiseaseId);
}

// The id must be the enemy's CharacterId, since DidFindEnemy looks for that.
void FoundEnemiesProvider::OnEnemyFound(const std::string& enemyId) {
    AddOnce(_ids, enemyId);
}

bool FoundEnemiesProvider::DidFindEnemy(const CharacterData& enemy) const {
    return Holds(_ids, enemy.CharacterId);
}

bool MusicStorageProvider::DidFindMusicClip(const std::string& clipId) const {
    return Holds(_ids, clipId);
}

} // namespace dravelund
