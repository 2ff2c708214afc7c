#pragma once

#include "engine/routines/routine.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/save_file.h"

#include <initializer_list>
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
    // One file of the save.
    struct File {
        explicit File(const std::filesystem::path& path) : Loader(path), Saver(path) {}
        JsonLoader Loader;
        JsonSaver Saver;
    };

    // What a reading of one file found.
    struct Found;

    StorageData LoadData();
    // Reads a file against the last good generation's bytes, and sets it aside when it is damaged.
    Found Read(const JsonLoader& loader, std::string_view earlier);
    // The files as LoadData reads them: the older generation, the earlier one and data.sav. A null is a new game
    // only where no other file holds a record; beside one, it is damage.
    void RefuseStrayNulls(std::initializer_list<Found*> files);
    // A FIFO, a device or a socket at data.sav is moved aside, so that the game saves there again. Answers whether it
    // was.
    static bool MovedAside(const std::filesystem::path& path);
    void SetDamagedFileAside(const std::filesystem::path& path);
    // Makes the record the current one, with providers of its own.
    void CreateProviders(StorageData record);
    void Adopt(std::unique_ptr<Save> save);
    Save& Current() const { return *_saves.back(); }

    Routine SaveDelayed();
    void WritePending();
    // A failure is logged, and leaves the record pending: it is tried again every few seconds, and at the next request.
    bool Write(const StorageData& record);
    // Before data.sav is written over, what it held moves to data.sav.prev, and before that is first written over in
    // a launch, what it held then moves to data.sav.prev.2. A generation that cannot be written stops no save: it is
    // logged, and the next write tries again.
    void KeepGenerations();
    static bool KeepGeneration(const JsonSaver& saver, const std::string& bytes);
    // Keeps the save that a record from outside is to replace as data.sav.replaced, the earlier ones moving on to
    // data.sav.replaced.2 and .3. Throws, saying why, when it cannot be kept whole.
    static void KeepReplaced(const std::string& bytes);
    // Says once, where a write fails because the folder or the file may not be written, that play is not kept.
    void TellWhenUnwritable(const std::exception& failure);
    Routine RetryWrites();

    const ISaveContent& _content;

    JsonLoader _loader{GetSavePath()};
    JsonSaver _saver{GetSavePath()};
    File _earlier{EarlierGenerationOf(GetSavePath())};
    File _older{OlderGenerationOf(GetSavePath())};
    // What data.sav holds while it is known to be good: it loaded, or this process wrote it.
    std::optional<std::string> _goodBytes;
    // What data.sav.prev held as the launch found it, if it loaded, until it becomes the older generation.
    std::optional<std::string> _toOlder;
    // What data.sav.prev is to hold and does not yet.
    std::optional<std::string> _toEarlier;
    EarlierGeneration _keepEarlier = EarlierGeneration::Follows;
    // The last is the current one. The others stay because a screen may still hold one of their providers.
    std::vector<std::unique_ptr<Save>> _saves;
    Event<> _saveReplaced;
    bool _scheduledSave = false;
    // A write failed, and the record holds what it did not keep.
    bool _unsaved = false;
    bool _retrying = false;
    bool _isClosing = false;
    bool _mayWrite = true;
    bool _toldUnwritable = false;
};

} // namespace dravelund
