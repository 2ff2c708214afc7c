#pragma once

#include "shell/storage/records/feature_records.h"

namespace dravelund {

class ISaveContent;

// The diseases that each hero carries, by id, and the run that decides them. What the save names but the game no longer
// has, hero or disease, stays in the record and is not seen here.
class DiseaseStorageProvider {
public:
    using Diseases = std::vector<std::string>;

    DiseaseStorageProvider(DiseaseStorageData& data, const ISaveContent& content);

    // In the order they were dealt.
    Diseases GetDeceases(const std::string& heroId) const;
    // Adding one that the hero has, or removing one that it lacks, only warns.
    void AddDeceases(const std::string& heroId, const Diseases& diseaseIds);
    void RemoveDecease(const std::string& heroId, const std::string& diseaseId);

    DateTime StartGameTime() const { return _data.StartGameTime; }
    void SetStartGameTime(DateTime value) { _data.StartGameTime = value; }
    bool GameResultGiven() const { return _data.GameResultGiven; }
    void SetGameResultGiven(bool value) { _data.GameResultGiven = value; }
    DiseaseGameResulEnum GameResul() const { return _data.GameResult; }
    void SetGameResul(DiseaseGameResulEnum value) { _data.GameResult = value; }
    int GivenDiseasesAmount() const { return _data.GivenDiseasesAmount; }
    void SetGivenDiseasesAmount(int value) { _data.GivenDiseasesAmount = value; }

private:
    DiseaseStorageData& _data;
    OrderedMap<std::string, Diseases> _activeDeceases; // By hero id.
};

} // namespace dravelund
