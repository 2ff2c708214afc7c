#pragma once

#include "shell/storage/records/feature_records.h"

namespace dravelund {

// What the player has come across, for the legend's collections, by id.

class FoundArtefactsProvider {
public:
    explicit FoundArtefactsProvider(FoundArtefactsData& data) : _ids(data.FoundArtefacts) {}

    void OnArtefactFound(const std::string& artefactId);
    bool DidFindArtefact(const std::string& artefactId) const;
    int GetFoundArtefactsCount() const { return static_cast<int>(_ids.size()); }

private:
    std::vector<std::string>& _ids;
};

class FoundDiseasesProvider {
public:
    explicit FoundDiseasesProvider(FoundDiseaseData& data) : _ids(data.FoundDiseases) {}

    void OnDiseaseFound(const std::string& diseaseId);
    bool DidFindDisease(const std::string& diseaseId) const;
    int GetFoundDiseasesCount() const { return static_cast<int>(_ids.size()); }

private:
    std::vector<std::string>& _ids;
};

class FoundEnemiesProvider {
public:
    explicit FoundEnemiesProvider(FoundEnemiesData& data) : _ids(data.FoundEnemies) {}

    void OnEnemyFound(const std::string& enemyId);
    bool DidFindEnemy(const std::string& enemyId) const;

private:
    std::vector<std::string>& _ids;
};

class MusicStorageProvider {
public:
    explicit MusicStorageProvider(MusicStorageData& data) : _ids(data.FoundTrackIds) {}

    // Unlike the others, it lists a clip each time.
    void AddToFoundMusicClips(const std::string& clipId) { _ids.push_back(clipId); }
    bool DidFindMusicClip(const std::string& clipId) const;

private:
    std::vector<std::string>& _ids;
};

} // namespace dravelund
