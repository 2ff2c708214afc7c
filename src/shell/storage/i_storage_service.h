#pragma once

#include "engine/base/date_time.h"
#include "shell/storage/localization_storage_data.h"

namespace dravelund {

class AchievementsProvider;
class AdStorageDataProvider;
class ChestProvider;
class DescendModeStorageProvider;
class DiseaseStorageProvider;
class FoundArtefactsProvider;
class FoundDiseasesProvider;
class FoundEnemiesProvider;
class HeroesProvider;
class InfinityGameEventStorageDataProvider;
class MindStorageProvider;
class MusicStorageProvider;
class PlayWithSoundProvider;
class PreferencesProvider;
class PurchasableUpgradesProvider;
class RateProvider;
class RouletteStorageProvider;
class ScenarioDataProvider;
class StatUpgradeLevelsProvider;
class UserDataProvider;
class WalletProvider;
struct StorageData;

// Everything that outlasts the process, as one record with a provider for each feature. A provider changes only the
// record in memory unless it says that it saves: whoever changes something calls SaveAll.
// Ask for a provider when you need it. One from before an OverrideLocalSave works on, but on the record that went.
class IStorageService : public ILanguageStorage {
public:
    virtual PreferencesProvider& Preferences() = 0;
    virtual WalletProvider& Wallet() = 0;
    virtual UserDataProvider& User() = 0;
    virtual StatUpgradeLevelsProvider& StatUpgradeLevels() = 0;
    virtual RateProvider& Rate() = 0;
    virtual dravelund::HeroesProvider& HeroesProvider() = 0;
    virtual dravelund::ChestProvider& ChestProvider() = 0;
    virtual PurchasableUpgradesProvider& PurchasableUpgrades() = 0;
    virtual AchievementsProvider& Achievements() = 0;
    virtual FoundArtefactsProvider& FoundArtefacts() = 0;
    virtual FoundDiseasesProvider& FoundDiseases() = 0;
    virtual FoundEnemiesProvider& FoundEnemies() = 0;
    virtual MusicStorageProvider& MusicProvider() = 0;
    virtual RouletteStorageProvider& Roulette() = 0;
    virtual dravelund::PlayWithSoundProvider& PlayWithSoundProvider() = 0;
    virtual dravelund::DiseaseStorageProvider& DiseaseStorageProvider() = 0;
    virtual dravelund::ScenarioDataProvider& ScenarioDataProvider() = 0;
    virtual dravelund::DescendModeStorageProvider& DescendModeStorageProvider() = 0;
    virtual AdStorageDataProvider& AdProvider() = 0;
    virtual dravelund::MindStorageProvider& MindStorageProvider() = 0;
    virtual dravelund::InfinityGameEventStorageDataProvider& InfinityGameEventStorageDataProvider() = 0;

    // Has the record written in a tenth of a second, together with whatever else changes until then. A write that
    // fails is tried again every few seconds, at the next request and at quit.
    virtual void SaveAll() = 0;
    // Erases the progress in the file and its earlier generation. Nothing more is written until the next launch, so
    // quit afterwards.
    virtual void DeleteAll() = 0;
    virtual bool SaveExists() const = 0;

    virtual int GetSaveVersion() const = 0;
    virtual int GetSaveId() const = 0;
    virtual DateTime GetSaveDate() const = 0;
    virtual StorageData& GetStorageData() = 0;

    // Makes a copy of this record the save, and writes it at once; the save that it replaces is kept on disk first,
    // and stays the earlier generation. If no providers can be made over it, or the save that it replaces cannot be
    // kept, this throws and nothing has changed.
    virtual void OverrideLocalSave(const StorageData& record) = 0;
};

} // namespace dravelund
