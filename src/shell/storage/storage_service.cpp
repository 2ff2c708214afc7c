#include "shell/storage/storage_service.h"

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/base/ref.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "platform/files.h"
#include "shell/storage/clamped_sum.h"
#include "shell/storage/providers/achievements_provider.h"
#include "shell/storage/providers/descend_mode_storage_provider.h"
#include "shell/storage/providers/discovery_providers.h"
#include "shell/storage/providers/disease_storage_provider.h"
#include "shell/storage/providers/heroes_provider.h"
#include "shell/storage/providers/mind_storage_provider.h"
#include "shell/storage/providers/preferences_provider.h"
#include "shell/storage/providers/simple_providers.h"
#include "shell/storage/providers/stat_upgrade_levels_provider.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/save_migrations.h"
#include "shell/storage/wallet/wallet_provider.h"

namespace dravelund {
namespace {

constexpr double SaveDelayInSeconds = 0.1;
constexpr double RetryDelayInSeconds = 5;

Ref<StorageService>& Registered() {
    return PerApplication<Ref<StorageService>>();
}

// What the record holds but for what a launch or the clock changes with no act of the player's: the counters of saves
// and sessions, the tracks heard again, and what comes due by the hour (the stockpile, the daily reward, the event's
// energy, the offers). What the player gains from those, by claiming them, still shows in the wallet. Two records that
// differ only there are one and the same progress.
std::string Unplayed(StorageData record) {
    record.SaveId = 0;
    record.SaveTime = {};
    UserData& user = record.UserData;
    user.SessionsCount = 0;
    user.RewardStockpileData.Stockpiled = 0;
    user.RewardStockpileData.PreviousGainTime = {};
    user.DailyRewardData = {};
    user.IapStorageData.NextOfferShowTime = {};
    user.IapStorageData.OfferShowCounter = 0;
    InfinityGameEventStorageData& event = record.GameEventsStorageData.InfinityGameEventStorageData;
    event.EnergyAmount = 0;
    event.NextAddEnergyTime = {};
    record.RateData.LastShowTime = {};
    std::vector<std::string>& tracks = record.MusicStorageData.FoundTrackIds;
    std::ranges::sort(tracks);
    tracks.erase(std::ranges::unique(tracks).begin(), tracks.end());
    return ToJson(record);
}

} // namespace

// A record and the providers over it.
struct StorageService::Save {
    StorageService& Service;
    StorageData Data;

    PreferencesProvider Preferences{Data.ApplicationPreferences};
    WalletProvider Wallet{Data.Wallet, Service};
    UserDataProvider User{Data.UserData};
    StatUpgradeLevelsProvider StatUpgradeLevels{Data.StatUpgradeLevels};
    RateProvider Rate{Data.RateData};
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
    CreateProviders(LoadData());
    Registered() = this;
    Application::Quitting().Subscribe(this, &StorageService::Dispose);
}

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
    _isClosing = true;
    if (_scheduledSave)
        WritePending();
    else if (_unsaved)
        Write(GetStorageData());
}

StorageData StorageService::LoadData() {
    // Oldest first, so that each is held against the last good one before it.
    std::optional<StorageData> older, earlier, loaded;
    std::string olderBytes, earlierBytes, bytes;
    const bool olderGood = Read(_older.Loader, older, olderBytes, {}) == LoadResult::Loaded;
    const bool earlierGood =
        Read(_earlier.Loader, earlier, earlierBytes, olderGood ? olderBytes : "") == LoadResult::Loaded;
    if (earlierGood) _toOlder = earlierBytes;
    // A damaged file leaves its bytes too, which nothing is held against.
    const std::string_view last = earlierGood ? earlierBytes : olderGood ? std::string_view(olderBytes) : "";
    switch (Read(_loader, loaded, bytes, last)) {
    case LoadResult::Loaded: _goodBytes = std::move(bytes); break;
    case LoadResult::Unreadable:
        _mayWrite = false;
        Log::Warning("{0} is left as it is, and nothing is saved until the game starts again", _loader.Path().string());
        break;
    default: break;
    }
    const std::optional<StorageData>& running = _goodBytes ? loaded : earlierGood ? earlier : older;
    const bool watchForPlay = ReviewReplacedSave(
        {_goodBytes ? &loaded : nullptr, earlierGood ? &earlier : nullptr, olderGood ? &older : nullptr},
        running ? running->SaveId : 0);

    if (!_goodBytes && (earlierGood || olderGood)) {
        const JsonLoader& fallback = earlierGood ? _earlier.Loader : _older.Loader;
        loaded = std::move(earlierGood ? earlier : older);
        Log::Warning("The earlier save {0} is loaded in its place", fallback.Path().string());
    }
    if (loaded) {
        MigrateSave(*loaded, _content);
        if (watchForPlay) _unplayed = Unplayed(*loaded);
        return std::move(*loaded);
    }

    const StorageData fresh{.SaveMethodVersion = StorageData::CurrentVersion};
    Write(fresh);
    if (watchForPlay) _unplayed = Unplayed(fresh);
    return fresh;
}

LoadResult StorageService::Read(const JsonLoader& loader, std::optional<StorageData>& record, std::string& bytes,
                                std::string_view earlier) {
    const LoadResult result = loader.Load(record, bytes, earlier);
    if (result == LoadResult::Damaged) SetDamagedFileAside(loader.Path());
    return result;
}

bool StorageService::ReviewReplacedSave(std::initializer_list<const std::optional<StorageData>*> generations,
                                        int running) {
    std::optional<StorageData> replaced;
    std::string bytes;
    const LoadResult result = Read(_replaced.Loader, replaced, bytes, {});
    _replacedKept = result == LoadResult::Unreadable || result == LoadResult::Loaded;
    std::optional<int> played = ReadPlayedMark();
    // A mark outlives its replaced save only when a launch stopped between the two removals; and a launch that runs
    // on a save from before the mark copies no play of its own.
    if (played && (!_replacedKept || running < *played)) {
        RemovePlayedMark();
        played.reset();
    }
    if (!_replacedKept) return false;
    if (!played) return true;
    if (result != LoadResult::Loaded || !replaced) return false;
    // Until then, a generation may still be the record from outside, a launch's copy of it, or older than the save it
    // replaced: such a generation holds nothing that the replaced save does not hold.
    const bool replacedEverywhere = std::ranges::all_of(generations, [&](const std::optional<StorageData>* record) {
        return record && *record && (*record)->SaveId >= *played && (*record)->SaveId > replaced->SaveId;
    });
    if (!replacedEverywhere) return false;
    std::error_code failed;
    std::filesystem::remove(_replaced.Loader.Path(), failed);
    _replacedKept = bool(failed);
    if (failed) return false;
    Log::Info("Every generation is a save that play made since {0} was replaced: it is let go",
              _replaced.Loader.Path().string());
    RemovePlayedMark();
    return false;
}

std::optional<int> StorageService::ReadPlayedMark() const {
    try {
        const auto text = platform::ReadFile(_playedMark, platform::LinkInPlace::TakenAsNoFile);
        return text ? ParseNumber<int>(*text) : std::nullopt;
    } catch (const std::system_error& error) { // Not known, so no save counts as play yet.
        Log::Warning("{0}", error.what());
        return std::nullopt;
    }
}

void StorageService::RemovePlayedMark() const {
    std::error_code failed;
    std::filesystem::remove(_playedMark, failed);
    if (failed) Log::Warning("Cannot remove {0}: {1}", _playedMark.string(), failed.message());
}

void StorageService::WatchForPlay(const StorageData& written) {
    if (_unplayed && Unplayed(written) != *_unplayed) {
        _toPlayedMark = written.SaveId;
        _unplayed.reset();
    }
    if (!_toPlayedMark) return;
    try {
        platform::WriteFileSafely(_playedMark, std::to_string(*_toPlayedMark));
        _toPlayedMark.reset();
    } catch (const std::system_error& error) {
        Log::Warning("{0}; it is tried again at the next write", error.what());
    }
}

void StorageService::SetDamagedFileAside(const std::filesystem::path& path) {
    // If it cannot be moved, it may still be the player's only copy.
    const bool moved = Guarded([&] { Log::Warning("The damaged save is kept as {0}", SetFileAside(path).string()); });
    _mayWrite = _mayWrite && moved;
}

void StorageService::CreateProviders(StorageData record) {
    _saves.push_back(std::make_unique<Save>(*this, std::move(record)));
    Preferences().ApplyQualityLevel();
}

void StorageService::SaveAll() {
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
    if (!std::exchange(_scheduledSave, false) || !_mayWrite) return;
    const double start = Time::Realtime();
    StorageData& record = GetStorageData();
    record.SaveId = ClampedSum(record.SaveId, 1);
    record.SaveTime = DateTime::UtcNow();
    if (Write(record)) Log::Info("Saved data in {0} ms", ToText((Time::Realtime() - start) * 1000, "0.#"));
}

bool StorageService::Write(const StorageData& record) {
    if (!_mayWrite) return false;
    KeepGenerations();
    try {
        std::string bytes = SaveFileBytes(record);
        _saver.SaveBytes(bytes);
        _goodBytes = std::move(bytes);
        _unsaved = false;
        WatchForPlay(record);
        return true;
    } catch (const std::exception&) { // The saver has said why.
        _unsaved = true;
        if (!std::exchange(_retrying, true)) StartRoutine(RetryWrites());
        return false;
    }
}

void StorageService::KeepGenerations() {
    if (_keepEarlier == EarlierGeneration::Follows && _goodBytes) _toEarlier = _goodBytes;
    if (!_toEarlier) return;
    // So no single launch writes over both generations: data.sav.prev moves on only once what it held is kept.
    if (_toOlder && !KeepGeneration(_older.Saver, *_toOlder)) return;
    _toOlder.reset();
    if (KeepGeneration(_earlier.Saver, *_toEarlier)) _toEarlier.reset();
}

bool StorageService::KeepGeneration(const JsonSaver& saver, const std::string& bytes) {
    try {
        saver.SaveBytes(bytes);
        return true;
    } catch (const std::exception&) { // The saver has said why.
        Log::Warning("The save is written all the same, and {0} is tried again at the next write",
                     saver.Path().string());
        return false;
    }
}

Routine StorageService::RetryWrites() {
    while (_unsaved && _mayWrite) {
        co_await WaitForSecondsRealtime(RetryDelayInSeconds);
        if (_unsaved && !_scheduledSave) Write(GetStorageData());
    }
    _retrying = false;
}

void StorageService::DeleteAll() {
    Log::Warning("[StorageService] Delete All");
    _saver.Save(std::optional<StorageData>());
    _mayWrite = false;
    _unsaved = false;
    for (const std::filesystem::path& file :
         {_earlier.Loader.Path(), _older.Loader.Path(), _replaced.Loader.Path(), _playedMark}) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
    }
    _unplayed.reset();
    _toPlayedMark.reset();
}

void StorageService::OverrideLocalSave(const StorageData& record) {
    Log::Info("Override local save with: {0}", record.SaveId);
    const std::string replaced = SaveFileBytes(GetStorageData());
    try {
        StorageData copy = record;
        MigrateSave(copy, _content);
        CreateProviders(std::move(copy));
    } catch (...) {
        Log::Exception();
        throw;
    }
    Guarded([this] { _saveReplaced.Raise(); });
    // The replaced save stays the earlier generation for the rest of the process, so that the fallback to it can
    // undo a bad copy, and stays on disk as data.sav.replaced for as long as a generation may be that copy.
    if (_keepEarlier == EarlierGeneration::Follows) {
        _keepEarlier = EarlierGeneration::Kept;
        _toEarlier = _goodBytes;
    }
    if (!_replacedKept && _mayWrite) {
        try {
            _replaced.Saver.SaveBytes(replaced);
            _replacedKept = true;
        } catch (const std::exception&) { // The saver has said why.
            Log::Warning("The replaced save stays only as {0}, for this process", _earlier.Loader.Path().string());
        }
    }
    // The record from outside and every launch's copy of it are no play, whatever came before them. The start-up that
    // goes on from here fills in what a record from elsewhere lacks, so the watch for play begins at the next launch.
    if (_replacedKept) {
        _toPlayedMark.reset();
        _unplayed.reset();
        RemovePlayedMark();
    }
    Write(GetStorageData());
}

bool StorageService::SaveExists() const {
    return std::filesystem::exists(GetSavePath());
}
int StorageService::GetSaveVersion() const {
    return Current().Data.SaveMethodVersion;
}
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
