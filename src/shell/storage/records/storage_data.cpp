/*
 * Ties the top level of the save to its names and leaves each feature's members to that record's
 * own Describe. Unknown is absent from the list because PutBack writes its members separately,
 * each after the listed member that it followed.
 */
#include "shell/storage/records/storage_data.h"

#include "engine/content/fields.h"

namespace dravelund {

void StorageData::Describe(Fields& fields) {
    fields("SaveId", SaveId);
    fields("SaveTime", SaveTime);
    // ReadSaveRecord looks for this exact name and refuses a map without it, so a change here
    // alone would make new saves fail to load.
    fields("SaveMethodVersion", SaveMethodVersion);
    fields("SaveToCloud", SaveToCloud);
    fields("ApplicationPreferences", ApplicationPreferences);
    fields("Wallet", Wallet);
    fields("UserData", UserData);
    fields("ChestData", ChestData);
    fields("StatUpgradeLevels", StatUpgradeLevels);
    fields("RateData", RateData);
    fields("HeroesData", HeroesData);
    fields("PurchasableUpgradesData", PurchasableUpgradesData);
    fields("AchievementsData", AchievementsData);
    fields("FoundArtefactsData", FoundArtefactsData);
    fields("FoundDiseaseData", FoundDiseaseData);
    fields("FoundEnemiesData", FoundEnemiesData);
    fields("MusicStorageData", MusicStorageData);
    fields("RouletteStorageData", RouletteStorageData);
    fields("PlayWithSoundStorageData", PlayWithSoundStorageData);
    fields("DiseaseStorageData", DiseaseStorageData);
    fields("ScenarioData", ScenarioData);
    fields("AdStorageData", AdStorageData);
    fields("MindStorageData", MindStorageData);
    fields("GameEventsStorageData", GameEventsStorageData);
}

} // namespace dravelund
