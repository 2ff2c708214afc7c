#pragma once

#include "app/storage/i_storage_service.h"
#include "app/storage/save_file.h"
#include "engine/routines/routine.h"

#include <memory>
#include <vector>

namespace dravelund {

class ISaveContent;

// Keeps the save in the data folder. It reads the file as it is made, and writes what is pending as the game quits.
class StorageService final : public IStorageService, public Owner {
public:
    explicit StorageService(const ISaveContent& content);
    ~StorageService() override;

    // For code that the container does not build. Throws while there is none.
    static IStorageService& Instance();
    static bool Exists();
    static std::filesystem::path GetSavePath();

    // Makes the pending write now, and any later one without waiting.
    void Dispose();

    PreferencesProvider& Preferences() override;
    WalletProvider& Wallet() override;
    UserDataProvider& User() override;
    StatUpgradeLevelsProvider& StatUpgradeLevels() override;
    RateProvider& Rate() override;
    dravelund::HeroesProvider& HeroesProvider() override;
    dravelund::ChestProvider& ChestProvider() override;
    PurchasableUpgradesProvider& PurchasableUpgrades() override;
    AchievementsProvider& Achievements() override;
    FoundArtefactsProvider& FoundArtefacts() override;
    FoundDiseasesProvider& FoundDiseases() override;
    FoundEnemiesProvider& FoundEnemies() override;
    MusicStorageProvider& MusicProvider() override;
    RouletteStorageProvider& Roulette() override;
    dravelund::PlayWithSoundProvider& PlayWithSoundProvider() override;
    dravelund::DiseaseStorageProvider& DiseaseStorageProvider() override;
    dravelund::ScenarioDataProvider& ScenarioDataProvider() override;
    dravelund::DescendModeStorageProvider& DescendModeStorageProvider() override;
    AdStorageDataProvider& AdProvider() override;
    dravelund::MindStorageProvider& MindStorageProvider() override;
    dravelund::InfinityGameEventStorageDataProvider& InfinityGameEventStorageDataProvider() override;
    LocalizationStorageData& LocalizationData() override;
    Event<>& SaveReplacedEvent() override { return _saveReplaced; }

    void SaveAll() override;
    void DeleteAll() override;
    bool SaveExists() const override;
    int GetSaveVersion() const override;
    int GetSaveId() const override;
    DateTime GetSaveDate() const override;
    StorageData& GetStorageData() override;
    void OverrideLocalSave(const StorageData& record) override;

private:
    struct Save;
    // Whether a write first keeps what data.sav holds as the earlier generation, or the replaced save stays there.
    enum class EarlierGeneration { Follows, Kept };

    StorageData LoadData();
    // True when the file gave a record or none. A damaged file is set aside, and an unreadable one stops every write.
    bool Read(const JsonLoader& loader, std::optional<StorageData>& record, std::string& bytes);
    void SetDamagedFileAside(const std::filesystem::path& path);
    // Makes the record the current one, with providers of its own.
    void CreateProviders(StorageData record);
    Save& Current() const { return *_saves.back(); }

    Routine SaveDelayed();
    void WritePending();
    // A failure is logged, and leaves the record pending: it is tried again every few seconds, and at the next request.
    bool Write(const StorageData& record);
    // A failure is logged and never stops the write of the save: the next write tries again.
    void WriteEarlierGeneration();
    Routine RetryWrites();

    const ISaveContent& _content;

    JsonLoader _loader{GetSavePath()};
    JsonSaver _saver{GetSavePath()};
    JsonLoader _earlierLoader{EarlierGenerationOf(GetSavePath())};
    JsonSaver _earlierSaver{EarlierGenerationOf(GetSavePath())};
    // What data.sav holds while it is known to be good: it loaded, or this process wrote it.
    std::optional<std::string> _goodBytes;
    EarlierGeneration _earlier = EarlierGeneration::Follows;
    // What data.sav.prev is to hold and does not yet.
    std::optional<std::string> _earlierBytes;
    // The last is the current one. The others stay because a screen may still hold one of their providers.
    std::vector<std::unique_ptr<Save>> _saves;
    Event<> _saveReplaced;
    bool _scheduledSave = false;
    // A write failed, and the record holds what it did not keep.
    bool _unsaved = false;
    bool _retrying = false;
    bool _isClosing = false;
    bool _mayWrite = true;
};

} // namespace dravelund
