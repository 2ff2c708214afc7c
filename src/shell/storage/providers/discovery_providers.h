/*
 * Wraps each list of found ids in a small provider that works directly on the save record. The
 * providers keep no copy, so a change is in the record at once, and the record must outlive its
 * provider.
 */
#pragma once

#include "shell/storage/records/feature_records.h"

namespace dravelund {

// What the player has come across, for the legend's collections, by id.

class FoundArtefactsProvider {
public:
    explicit FoundArtefactsProvider(FoundArtefactsData& data) : _data(data) {}

    void OnArtefactFound(const std::string& artefactId);
    bool DidFindArtefact(const std::string& artefactId) const;
    // The count is the length of the list, which is right because a repeated find adds nothing.
    int GetFoundArtefactsCount() const { return static_cast<int>(_data.FoundArtefacts.size()); }

private:
    FoundArtefactsData& _data;
};

class FoundDiseasesProvider {
public:
    explicit FoundDiseasesProvider(FoundDiseaseData& data) : _data(data) {}

    void OnDiseaseFound(const std::string& diseaseId);
    bool DidFindDisease(const std::string& diseaseId) const;
    int GetFoundDiseasesCount() const { return static_cast<int>(_data.FoundDiseases.size()); }

private:
    FoundDiseaseData& _data;
};

// Offers no count, unlike the artefacts and diseases.
class FoundEnemiesProvider {
public:
    explicit FoundEnemiesProvider(FoundEnemiesData& data) : _data(data) {}

    void OnEnemyFound(const std::string& enemyId);
    bool DidFindEnemy(const std::string& enemyId) const;

private:
    FoundEnemiesData& _data;
};

// Its list can hold the same clip more than once, so its length would not tell how many different
// clips were found.
class MusicStorageProvider {
public:
    explicit MusicStorageProvider(MusicStorageData& data) : _data(data) {}

    // Unlike the others, it lists a clip each time.
    void AddToFoundMusicClips(const std::string& clipId) { _data.FoundTrackIds.push_back(clipId); }
    bool DidFindMusicClip(const std::string& clipId) const;

private:
    MusicStorageData& _data;
};

} // namespace dravelund
