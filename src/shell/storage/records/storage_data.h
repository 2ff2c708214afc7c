#pragma once

#include "shell/storage/records/achievement_records.h"
#include "shell/storage/records/feature_records.h"
#include "shell/storage/records/hero_records.h"
#include "shell/storage/records/mind_records.h"
#include "shell/storage/records/unknown_members.h"
#include "shell/storage/records/user_records.h"

namespace dravelund {
namespace engine {
class Fields;
}

// The whole save. The names and the order in every record's Describe are the file's: see docs/save.md.
struct StorageData {
    void Describe(Fields& fields);

    static constexpr int CurrentVersion = 3;

    int SaveId = 0;    // Counts the saves, and so tells which of two copies is the newer.
    DateTime SaveTime; // UTC.
    int SaveMethodVersion = 0;
    bool SaveToCloud = false;
    Preferences ApplicationPreferences;
    dravelund::Wallet Wallet;
    dravelund::UserData UserData;
    ChestStorageData ChestData;
    dravelund::StatUpgradeLevels StatUpgradeLevels;
    dravelund::RateData RateData;
    dravelund::HeroesData HeroesData;
    dravelund::PurchasableUpgradesData PurchasableUpgradesData;
    dravelund::AchievementsData AchievementsData;
    dravelund::FoundArtefactsData FoundArtefactsData;
    dravelund::FoundDiseaseData FoundDiseaseData;
    dravelund::FoundEnemiesData FoundEnemiesData;
    dravelund::MusicStorageData MusicStorageData;
    dravelund::RouletteStorageData RouletteStorageData;
    dravelund::PlayWithSoundStorageData PlayWithSoundStorageData;
    dravelund::DiseaseStorageData DiseaseStorageData;
    dravelund::ScenarioData ScenarioData;
    dravelund::AdStorageData AdStorageData;
    dravelund::MindStorageData MindStorageData;
    dravelund::GameEventsStorageData GameEventsStorageData;
    // No field: what a later version wrote in this record, at any depth, and this one does not know.
    UnknownMembers Unknown;
};

} // namespace dravelund
