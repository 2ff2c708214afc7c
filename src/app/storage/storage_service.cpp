/*
 * Loads the save, serves its parts through providers and writes it back. A record becomes a Save,
 * which holds the data and the providers over it, and the getters go to the newest one. Changes
 * are made in memory, SaveAll schedules a write, and WritePending stamps the record and passes it
 * to Write. Before data.sav is replaced, its last good bytes go to the earlier generation, which
 * loading falls back on. _mayWrite guards these writes and, once false, stays false for the life
 * of the service.
 */
#include "app/storage/storage_service.h"

#include "app/storage/clamped_sum.h"
#include "app/storage/providers/achievements_provider.h"
#include "app/storage/providers/descend_mode_storage_provider.h"
#include "app/storage/providers/discovery_providers.h"
#include "app/storage/providers/disease_storage_provider.h"
#include "app/storage/providers/heroes_provider.h"
#include "app/storage/providers/mind_storage_provider.h"
#include "app/storage/providers/preferences_provider.h"
#include "app/storage/providers/simple_providers.h"
#include "app/storage/providers/stat_upgrade_levels_provider.h"
#include "app/storage/records/storage_data.h"
#include "app/storage/save_migrations.h"
#include "app/storage/wallet/wallet_provider.h"
#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/base/ref.h"
#include "engine/base/time.h"

namespace dravelund {
namespace {

// Requests that come within this time of the first are covered by one write.
constexpr double SaveDelayInSeconds = 0.1;
constexpr double RetryDelayInSeconds = 5;

Ref<StorageService>& Registered() {
    return PerApplication<Ref<StorageService>>();
}

} // namespace

// A record and the providers over it.
struct StorageService::Save {
    StorageService& Service;
    // Declared first because members are built in order and the providers below refer into it. For
    // the same reason a Save must not move: _saves holds pointers, so the vector can grow without
    // touching it.
    StorageData Data;

    PreferencesProvider Preferences{Data.ApplicationPreferences};
    WalletProvider Wallet{Data.Wallet, Service};
    UserDataProvider User{Data.UserData};
    StatUpgradeLevelsProvider StatUpgradeLevels{Data.StatUpgradeLevels};
    RateProvider Rate{Data.RateData};
    // The type is qualified because StorageService has a method of the same name, which hides it
    // in here.
    dravelund::HeroesProvider HeroesProvider{Data.HeroesData, Service._content};
    dravelund::ChestProvider ChestProvider{Data.ChestData, Service};
    PurchasableUpgradesProvider PurchasableUpgrades{Data.PurchasableUpgradesData, Service};
    AchievementsProvider Achievements{Data.AchievementsData, Service._content};
    FoundArtefactsProvider FoundArtefacts{Data.FoundArtefactsData};
    FoundDiseasesProvider FoundDiseases{Data.FoundDiseaseData};
    FoundEnemiesProvider FoundEnemies{Data.FoundEnemiesData};
    MusicStorageProvider MusicProvider{Data.MusicStorageData};
    RouletteStorageProvider Roulette{Data.RouletteStorageData};
    dravelund::PlayWithSoundProvider PlayWithSoundProvider{Data.PlayWithSoundStorageData};
    dravelund::DiseaseStorageProvider DiseaseStorageProvider{Data.DiseaseStorageData, Service._content};
    dravelund::ScenarioDataProvider ScenarioDataProvider{Data.ScenarioData};
    dravelund::DescendModeStorageProvider DescendModeStorageProvider{Data.UserData.DescentModeData, Service};
    AdStorageDataProvider AdProvider{Data.AdStorageData};
    dravelund::MindStorageProvider MindStorageProvider{Data.MindStorageData};
    dravelund::InfinityGameEventStorageDataProvider InfinityGameEventStorageDataProvider{
        Data.GameEventsStorageData.InfinityGameEventStorageData};
};

StorageService::StorageService(const ISaveContent& content) : _content(content) {
    // The service registers itself only after this, so Instance does not lead to a service that
    // has no current Save.
    CreateProviders(LoadData());
    Registered() = this;
    Application::Quitting().Subscribe(this, &StorageService::Dispose);
}

// Defined here because the header knows Save only by name, and destroying a unique_ptr needs the
// complete type.
StorageService::~StorageService() = default;

IStorageService& StorageService::Instance() {
    return *Registered();
}

bool StorageService::Exists() {
    return bool(Registered());
}

std::filesystem::path StorageService::GetSavePath() {
    return Application::DataFolder() / "data.sav";
}

void StorageService::Dispose() {
    // Set before the write, so that from here on SaveAll writes at once: a delayed routine may not
    // get to run again before the game ends.
    _isClosing = true;
    if (_scheduledSave)
        WritePending();
    else if (_unsaved)
        Write(GetStorageData());
}

StorageData StorageService::LoadData() {
    std::optional<StorageData> loaded;
    std::string bytes;
    // After a fallback _goodBytes stays empty, so the first write leaves the earlier generation
    // alone. It is then still the one file known to load.
    if (Read(_loader, loaded, bytes))
        _goodBytes = std::move(bytes);
    else if (Read(_earlierLoader, loaded, bytes))
        Log::Warning("The earlier save {0} is loaded in its place", _earlierLoader.Path().string());
    if (loaded) {
        MigrateSave(*loaded, _content);
        return std::move(*loaded);
    }

    // Reached on a first start, when neither file loads, and when the file holds null. If a file
    // was unreadable, Write refuses and the game goes on with a record that stays in memory.
    const StorageData fresh{.SaveMethodVersion = StorageData::CurrentVersion};
    Write(fresh);
    return fresh;
}

bool StorageService::Read(const JsonLoader& loader, std::optional<StorageData>& record, std::string& bytes) {
    switch (loader.Load(record, bytes)) {
    case LoadResult::Loaded: return true;
    case LoadResult::Missing: return false;
    case LoadResult::Damaged: SetDamagedFileAside(loader.Path()); return false;
    case LoadResult::Unreadable:
        _mayWrite = false;
        Log::Warning("{0} is left as it is, and nothing is saved until the game starts again", loader.Path().string());
        return false;
    }
    return false;
}

void StorageService::SetDamagedFileAside(const std::filesystem::path& path) {
    // If it cannot be moved, it may still be the player's only copy.
    const bool moved = Guarded([&] { Log::Warning("The damaged save is kept as {0}", SetFileAside(path).string()); });
    // Combined with the old value, so that moving a damaged earlier file does not lift a ban set
    // by an unreadable data.sav.
    _mayWrite = _mayWrite && moved;
}

void StorageService::CreateProviders(StorageData record) {
    // The Save is complete before it is added. If a provider's constructor throws, the previous
    // Save stays the current one.
    _saves.push_back(std::make_unique<Save>(*this, std::move(record)));
    Preferences().ApplyQualityLevel();
}

void StorageService::SaveAll() {
    // A request made while one is pending needs nothing more, since the record is read when the
    // write happens and includes later changes.
    if (std::exchange(_scheduledSave, true)) return;
    if (_isClosing)
        WritePending();
    else
        StartRoutine(SaveDelayed());
}

Routine StorageService::SaveDelayed() {
    co_await WaitForSecondsRealtime(SaveDelayInSeconds);
    WritePending();
}

void StorageService::WritePending() {
    // The flag is cleared first, and also when writing is barred. If Dispose has already made the
    // write, a SaveDelayed that wakes later finds it false and does nothing.
    if (!std::exchange(_scheduledSave, false) || !_mayWrite) return;
    const double start = Time::Realtime();
    StorageData& record = GetStorageData();
    // The stamp is set here and not in Write, so a retry keeps it: if the write with id 42 fails,
    // the retry writes 42 again.
    record.SaveId = ClampedSum(record.SaveId, 1);
    record.SaveTime = DateTime::UtcNow();
    if (Write(record)) Log::Info("Saved data in {0} ms", ToText((Time::Realtime() - start) * 1000, "0.#"));
}

bool StorageService::Write(const StorageData& record) {
    if (!_mayWrite) return false;
    // Has to come before the save is written, because _goodBytes then changes to the new content.
    // If the process stops between the two writes, both files hold the previous save.
    WriteEarlierGeneration();
    try {
        std::string bytes = SaveFileBytes(record);
        _saver.SaveBytes(bytes);
        // Updated only once the file is written. After a failure it still matches data.sav, which
        // the saver left as it was.
        _goodBytes = std::move(bytes);
        _unsaved = false;
        return true;
    } catch (const std::exception&) { // The saver has said why.
        _unsaved = true;
        // One retry routine is enough: the writes it makes itself find _retrying set and start no
        // other.
        if (!std::exchange(_retrying, true)) StartRoutine(RetryWrites());
        return false;
    }
}

void StorageService::WriteEarlierGeneration() {
    // With A in data.sav, writing B first puts A in the earlier file, and writing C then puts B
    // there. Under Kept this copy is skipped, so the bytes set by OverrideLocalSave go out once
    // and later writes leave the earlier file alone.
    if (_earlier == EarlierGeneration::Follows && _goodBytes) _earlierBytes = _goodBytes;
    if (!_earlierBytes) return;
    try {
        _earlierSaver.SaveBytes(*_earlierBytes);
        _earlierBytes.reset();
    } catch (const std::exception&) { // The saver has said why.
        Log::Warning("The save is written all the same, and the earlier generation is tried again at the next write");
    }
}

Routine StorageService::RetryWrites() {
    while (_unsaved && _mayWrite) {
        // The wait comes before the write because LoadData can start this routine while there is
        // no current Save yet.
        co_await WaitForSecondsRealtime(RetryDelayInSeconds);
        // A scheduled save is about to write the same record, so the retry leaves it to that one.
        if (_unsaved && !_scheduledSave) Write(GetStorageData());
    }
    _retrying = false;
}

void StorageService::DeleteAll() {
    Log::Warning("[StorageService] Delete All");
    // Goes round Write, so it works even when _mayWrite is false. If it throws, the flags and the
    // earlier file stay as they are. Null counts as loaded, so the next start makes a fresh record
    // and does not turn to the earlier generation.
    _saver.Save(std::optional<StorageData>());
    // The old record is still in memory, and a later SaveAll or the write on quitting would bring
    // it back.
    _mayWrite = false;
    _unsaved = false;
    std::error_code ignored;
    std::filesystem::remove(_earlierLoader.Path(), ignored);
}

void StorageService::OverrideLocalSave(const StorageData& record) {
    Log::Info("Override local save with: {0}", record.SaveId);
    try {
        // Migration works on a copy, so a failure there leaves both the caller's record and the
        // current Save unchanged.
        StorageData copy = record;
        MigrateSave(copy, _content);
        CreateProviders(std::move(copy));
    } catch (...) {
        Log::Exception();
        throw;
    }
    // The new Save is current by now, so listeners that ask the service again get its providers.
    // References taken earlier still lead to the replaced record, which is no longer written.
    Guarded([this] { _saveReplaced.Raise(); });
    // The replaced save stays the earlier generation for the rest of the process, so that the fallback to it can
    // undo a bad copy.
    if (_earlier == EarlierGeneration::Follows) {
        _earlier = EarlierGeneration::Kept;
        // Taken before the Write below, which replaces _goodBytes. A second override in the same
        // process skips this, so the save from before the first one is kept.
        _earlierBytes = _goodBytes;
    }
    // Written without a new stamp, so the record keeps the SaveId and SaveTime it came with.
    Write(GetStorageData());
}

// Also true after DeleteAll, which leaves a file that holds null.
bool StorageService::SaveExists() const {
    return std::filesystem::exists(GetSavePath());
}
int StorageService::GetSaveVersion() const {
    return Current().Data.SaveMethodVersion;
}
// Counts the attempts of WritePending, so it goes up even when the write fails.
int StorageService::GetSaveId() const {
    return Current().Data.SaveId;
}
DateTime StorageService::GetSaveDate() const {
    return Current().Data.SaveTime;
}
StorageData& StorageService::GetStorageData() {
    return Current().Data;
}
LocalizationStorageData& StorageService::LocalizationData() {
    return Current().Data.UserData.LocalizationData;
}

PreferencesProvider& StorageService::Preferences() {
    return Current().Preferences;
}
WalletProvider& StorageService::Wallet() {
    return Current().Wallet;
}
UserDataProvider& StorageService::User() {
    return Current().User;
}
StatUpgradeLevelsProvider& StorageService::StatUpgradeLevels() {
    return Current().StatUpgradeLevels;
}
RateProvider& StorageService::Rate() {
    return Current().Rate;
}
HeroesProvider& StorageService::HeroesProvider() {
    return Current().HeroesProvider;
}
ChestProvider& StorageService::ChestProvider() {
    return Current().ChestProvider;
}
PurchasableUpgradesProvider& StorageService::PurchasableUpgrades() {
    return Current().PurchasableUpgrades;
}
AchievementsProvider& StorageService::Achievements() {
    return Current().Achievements;
}
FoundArtefactsProvider& StorageService::FoundArtefacts() {
    return Current().FoundArtefacts;
}
FoundDiseasesProvider& StorageService::FoundDiseases() {
    return Current().FoundDiseases;
}
FoundEnemiesProvider& StorageService::FoundEnemies() {
    return Current().FoundEnemies;
}
MusicStorageProvider& StorageService::MusicProvider() {
    return Current().MusicProvider;
}
RouletteStorageProvider& StorageService::Roulette() {
    return Current().Roulette;
}
PlayWithSoundProvider& StorageService::PlayWithSoundProvider() {
    return Current().PlayWithSoundProvider;
}
DiseaseStorageProvider& StorageService::DiseaseStorageProvider() {
    return Current().DiseaseStorageProvider;
}
ScenarioDataProvider& StorageService::ScenarioDataProvider() {
    return Current().ScenarioDataProvider;
}
DescendModeStorageProvider& StorageService::DescendModeStorageProvider() {
    return Current().DescendModeStorageProvider;
}
AdStorageDataProvider& StorageService::AdProvider() {
    return Current().AdProvider;
}
MindStorageProvider& StorageService::MindStorageProvider() {
    return Current().MindStorageProvider;
}
InfinityGameEventStorageDataProvider& StorageService::InfinityGameEventStorageDataProvider() {
    return Current().InfinityGameEventStorageDataProvider;
}

} // namespace dravelund
