/*
 * Keeps the player's record in memory and its copies on disk. The constructor reads the save and
 * two earlier generations, takes the newest good record, migrates it and builds a Save, the record
 * with its providers. SaveAll gathers requests into one delayed write, which ends in Write: that
 * first moves the generations on, then writes the save, and starts a retry loop if this fails.
 * _mayWrite turns false when a file must not be written over or everything was deleted; Write then
 * does nothing, and no code here sets it back. OverrideLocalSave puts a new Save in place of the
 * current one after keeping the old record in a file of its own.
 */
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

#include <system_error>

namespace dravelund {
namespace {

// All calls of SaveAll within this time end in one write.
constexpr double SaveDelayInSeconds = 0.1;
constexpr double RetryDelayInSeconds = 5;

Ref<StorageService>& Registered() {
    return PerApplication<Ref<StorageService>>();
}

} // namespace

// What one of the three files gave at launch. The loader is a reference to the service's own, kept
// so that later steps can tell the file's path.
struct StorageService::Found {
    const JsonLoader& Loader;
    LoadResult Result = LoadResult::Missing;
    std::optional<StorageData> Record;
    std::string Bytes;

    // A file that holds null is Loaded too, but has no record, so both parts are needed.
    bool HoldsRecord() const { return Result == LoadResult::Loaded && Record; }
};

// A record and the providers over it.
struct StorageService::Save {
    // Service and Data stand first because members are built in the order of declaration, and the
    // initialisers below read them. Service._content must be set by then too, which the
    // constructor's initialiser list sees to.
    StorageService& Service;
    StorageData Data;

    PreferencesProvider Preferences{Data.ApplicationPreferences};
    WalletProvider Wallet{Data.Wallet, Service};
    UserDataProvider User{Data.UserData};
    StatUpgradeLevelsProvider StatUpgradeLevels{Data.StatUpgradeLevels};
    RateProvider Rate{Data.RateData};
    // The type is written with its namespace where the member has the same name, which would hide
    // it inside the struct.
    dravelund::HeroesProvider HeroesProvider{Data.HeroesData, Service._content};
    dravelund::ChestProvider ChestProvider{Data.ChestData};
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
    // This part of the record lies within the UserData that User is given as well.
    dravelund::DescendModeStorageProvider DescendModeStorageProvider{Data.UserData.DescentModeData, Service};
    AdStorageDataProvider AdProvider{Data.AdStorageData};
    dravelund::MindStorageProvider MindStorageProvider{Data.MindStorageData};
    dravelund::InfinityGameEventStorageDataProvider InfinityGameEventStorageDataProvider{
        Data.GameEventsStorageData.InfinityGameEventStorageData};
};

StorageService::StorageService(const ISaveContent& content) : _content(content) {
    CreateProviders(LoadData());
    // So that the player hears of it before playing, not at the first save.
    const std::filesystem::path folder = GetSavePath().parent_path();
    // The code is wrapped in a system_error because TellWhenUnwritable looks for that type. It
    // logs only a refusal of access; another reason passes silently here.
    if (const std::error_code why = platform::WhyNotWritable(folder))
        TellWhenUnwritable(std::system_error(why, "Cannot write in " + folder.string()));
    Registered() = this;
    Application::Quitting().Subscribe(this, &StorageService::Dispose);
}

StorageService::~StorageService() = default;

// Exists must be true before this is called, as the reference is followed without a check.
IStorageService& StorageService::Instance() {
    return *Registered();
}

bool StorageService::Exists() {
    return bool(Registered());
}

std::filesystem::path StorageService::GetSavePath() {
    return Application::DataFolder() / "data.sav";
}

// From here on SaveAll writes at once instead of waiting for a routine. A save still waiting is
// written now, with a new id; failing that, a write that failed before gets one last try.
void StorageService::Dispose() {
    _isClosing = true;
    if (_scheduledSave)
        WritePending();
    else if (_unsaved)
        Write(GetStorageData());
}

StorageData StorageService::LoadData() {
    // Oldest first, so that each is held against the last good one before it. A damaged file leaves its bytes too,
    // which nothing is held against.
    Found older = Read(_older.Loader, {});
    const auto bytesOf = [](const Found& found) { return found.HoldsRecord() ? std::string_view(found.Bytes) : ""; };
    Found earlier = Read(_earlier.Loader, bytesOf(older));
    // If data.sav.prev holds no record, the save is held against data.sav.prev.2 instead.
    Found current = Read(_loader, earlier.HoldsRecord() ? bytesOf(earlier) : bytesOf(older));
    // Writing goes on only if the thing in the way could be moved. A save that is there but cannot
    // be read, for want of permission say, may be whole, so it is not written over.
    if (current.Result == LoadResult::Unreadable && !MovedAside(_loader.Path())) {
        _mayWrite = false;
        Log::Warning("{0} is left as it is, and nothing is saved until the game starts again", _loader.Path().string());
    }
    // Needs all three results, since a null is judged by its neighbours, and must come before the
    // choice of a record below.
    RefuseStrayNulls({&older, &earlier, &current});
    // What data.sav.prev holds now waits here to be copied to data.sav.prev.2 before the first
    // write replaces it.
    if (earlier.HoldsRecord()) _toOlder = earlier.Bytes;
    // These are the bytes as read, before migration, so the generation made from them keeps its
    // old version.
    if (current.HoldsRecord()) _goodBytes = current.Bytes;

    std::optional<StorageData> loaded = std::move(current.Record);
    // Say data.sav is damaged and data.sav.prev is good: the record comes from the latter.
    // _goodBytes stays empty, so the first write has nothing to put into data.sav.prev and leaves
    // that file alone.
    if (!_goodBytes && (earlier.HoldsRecord() || older.HoldsRecord())) {
        const JsonLoader& fallback = earlier.HoldsRecord() ? _earlier.Loader : _older.Loader;
        loaded = std::move(earlier.HoldsRecord() ? earlier.Record : older.Record);
        Log::Warning("The earlier save {0} is loaded in its place", fallback.Path().string());
    }
    if (loaded) {
        MigrateSave(*loaded, _content);
        return std::move(*loaded);
    }

    // Reached when no file gave a record: at a first start, after DeleteAll, or when every copy is
    // lost. Write does nothing here if a file has to be left as it is.
    const StorageData fresh{.SaveMethodVersion = StorageData::CurrentVersion};
    Write(fresh);
    return fresh;
}

// A damaged file is renamed at once, so its path is free for later writes. An unreadable one is
// not touched here.
StorageService::Found StorageService::Read(const JsonLoader& loader, std::string_view earlier) {
    Found found{.Loader = loader};
    found.Result = loader.Load(found.Record, found.Bytes, earlier);
    if (found.Result == LoadResult::Damaged) SetDamagedFileAside(loader.Path());
    return found;
}

void StorageService::RefuseStrayNulls(std::initializer_list<Found*> files) {
    // Null with no record beside it is what DeleteAll leaves, and is accepted.
    if (std::ranges::none_of(files, [](const Found* found) { return found->HoldsRecord(); })) return;
    for (Found* found : files) {
        if (found->Result != LoadResult::Loaded || found->Record) continue;
        const std::filesystem::path& path = found->Loader.Path();
        Log::Error("{0} holds null beside a save that holds a record: only deleting everything writes null, and that "
                   "removes every other copy first, so it is damage",
                   path.string());
        SetDamagedFileAside(path);
        found->Result = LoadResult::Damaged;
    }
}

// Deals only with a FIFO, a device, a socket or a link to one. For a folder or a plain file it
// returns false, and the caller then stops writing.
bool StorageService::MovedAside(const std::filesystem::path& path) {
    if (!IsSpecialFile(path)) return false;
    try {
        const std::filesystem::path aside = SetFileAside(path);
        Log::Warning(
            "{0} is no plain file and holds no save: it is moved aside as {1}, and the game saves at {0} again",
            path.string(), aside.string());
        return true;
    } catch (const std::exception& error) {
        Log::Warning("{0} is no plain file, and cannot be moved aside: {1}", path.string(), error.what());
        return false;
    }
}

void StorageService::SetDamagedFileAside(const std::filesystem::path& path) {
    // If it cannot be moved, it may still be the player's only copy.
    const bool moved = Guarded([&] { Log::Warning("The damaged save is kept as {0}", SetFileAside(path).string()); });
    // One failed move among the three files is enough to stop writing, and a later move that
    // succeeds does not allow it again.
    _mayWrite = _mayWrite && moved;
}

void StorageService::CreateProviders(StorageData record) {
    Adopt(std::make_unique<Save>(*this, std::move(record)));
}

// The Save before it stays in the list, so providers handed out earlier do not dangle. The quality
// level is applied anew because the new record brings its own preferences.
void StorageService::Adopt(std::unique_ptr<Save> save) {
    _saves.push_back(std::move(save));
    Preferences().ApplyQualityLevel();
}

void StorageService::SaveAll() {
    // While a save is waiting, further calls return here. Their changes are not lost, as the
    // record is read when it is written, not when the save is asked for.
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
    // The flag is cleared whether or not writing is allowed, and before the write. If Dispose has
    // written first, the waiting routine finds it false and does nothing.
    if (!std::exchange(_scheduledSave, false) || !_mayWrite) return;
    const double start = Time::Realtime();
    StorageData& record = GetStorageData();
    // Id and time change only here, not in Write. If the write of id 8 fails, RetryWrites tries it
    // again as 8; only the next requested save becomes 9.
    record.SaveId = ClampedSum(record.SaveId, 1);
    record.SaveTime = DateTime::UtcNow();
    if (Write(record)) Log::Info("Saved data in {0} ms", ToText((Time::Realtime() - start) * 1000, "0.#"));
}

bool StorageService::Write(const StorageData& record) {
    if (!_mayWrite) return false;
    // Must come before the save is written, while _goodBytes still matches the file. A generation
    // that cannot be kept does not stop the save.
    KeepGenerations();
    try {
        std::string bytes = SaveFileBytes(record);
        _saver.SaveBytes(bytes);
        // Set only after the bytes are written. A failed write leaves the file as it was, so the
        // old value still describes it.
        _goodBytes = std::move(bytes);
        _unsaved = false;
        return true;
    } catch (const std::exception& failure) { // The saver has said why.
        TellWhenUnwritable(failure);
        // Set before the routine starts, because its loop ends when it finds this false. _retrying
        // keeps further failures from starting a second loop.
        _unsaved = true;
        if (!std::exchange(_retrying, true)) StartRoutine(RetryWrites());
        return false;
    }
}

// Say a launch finds C in data.sav, B in data.sav.prev and A in data.sav.prev.2. The first write,
// of D, puts B into data.sav.prev.2 and C into data.sav.prev. The next, of E, puts D into
// data.sav.prev and leaves B where it is, since _toOlder is filled only at launch. After
// OverrideLocalSave nothing new is queued, and data.sav.prev stays fixed once written.
void StorageService::KeepGenerations() {
    if (_keepEarlier == EarlierGeneration::Follows && _goodBytes) _toEarlier = _goodBytes;
    if (!_toEarlier) return;
    // So no single launch writes over both generations: data.sav.prev moves on only once what it held is kept.
    if (_toOlder && !KeepGeneration(_older.Saver, *_toOlder)) return;
    _toOlder.reset();
    // A copy that fails stays queued, and the next write tries again.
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

void StorageService::KeepReplaced(const std::string& bytes) {
    namespace fs = std::filesystem;
    const fs::path save = GetSavePath();
    // Looks at the entry itself and not at what a link leads to, so a broken link counts as taken.
    const auto taken = [&](int number) { return fs::exists(fs::symlink_status(ReplacedSaveOf(save, number))); };
    try {
        // The kept saves move on as far as the first free place, so that a replacement that fails costs no more of
        // them; only where all are taken does the oldest go. What is no file of the game's stops the replacement.
        int free = 1;
        // With only data.sav.replaced taken, free ends at 2, and that file moves to
        // data.sav.replaced.2. With all three taken it stops at 3, and the rename writes over the
        // oldest.
        while (free < KeptReplacedSaves && taken(free))
            ++free;
        // Goes from the highest number down, so that each file moves into a place that is free or
        // already moved on.
        for (int number = free; number > 1; --number) {
            const fs::path newer = ReplacedSaveOf(save, number - 1);
            if (!fs::is_regular_file(fs::symlink_status(newer))) throw Error("{0} is no file", newer.string());
            fs::rename(newer, ReplacedSaveOf(save, number));
        }
        JsonSaver(ReplacedSaveOf(save)).SaveBytes(bytes);
    } catch (const std::exception& error) {
        throw Error("The record from outside is refused, and the save goes on as it is: the save that it would "
                    "replace cannot be kept as {0} ({1})",
                    ReplacedSaveOf(save).string(), error.what());
    }
}

void StorageService::TellWhenUnwritable(const std::exception& failure) {
    const auto* refused = dynamic_cast<const std::system_error*>(&failure);
    // Only a system_error carries a code to judge by. Other failures return without setting the
    // flag, so a refusal that comes later is still told, once per service.
    if (!refused || _toldUnwritable) return;
    const std::error_code code = refused->code();
    if (code != std::errc::permission_denied && code != std::errc::operation_not_permitted &&
        code != std::errc::read_only_file_system)
        return;
    _toldUnwritable = true;
    Log::Error("Progress is not kept while the save cannot be written ({0}): the save on disk stays as it was, and "
               "loads at the next launch",
               failure.what());
}

Routine StorageService::RetryWrites() {
    while (_unsaved && _mayWrite) {
        // The wait must come before the record is read: Write can fail inside LoadData, when there
        // is no Save yet.
        co_await WaitForSecondsRealtime(RetryDelayInSeconds);
        // Checked again because a save may have succeeded during the wait. One that is scheduled
        // will write the record itself.
        if (_unsaved && !_scheduledSave) Write(GetStorageData());
    }
    // Lets the next failure start a new loop.
    _retrying = false;
}

void StorageService::DeleteAll() {
    Log::Warning("[StorageService] Delete All");
    // Keeps a waiting save, the retry loop and Dispose from writing the old record over the null.
    // The null itself goes straight through _saver, which does not ask this flag.
    _mayWrite = false;
    _unsaved = false;
    // Every other copy goes first, so that the null, once written, stands beside no save that a launch would take.
    std::vector<std::filesystem::path> files = {_earlier.Loader.Path(), _older.Loader.Path(),
                                                PlayedMarkOf(GetSavePath())};
    for (int number = 1; number <= KeptReplacedSaves; ++number)
        files.push_back(ReplacedSaveOf(GetSavePath(), number));
    for (const std::filesystem::path& file : files) {
        std::error_code failed;
        // A file that is not there is no error. A removal that fails is logged, and the others
        // still go on.
        std::filesystem::remove(file, failed);
        if (failed) Log::Error("Cannot remove {0}: {1}", file.string(), failed.message());
    }
    _saver.Save(std::optional<StorageData>());
}

void StorageService::OverrideLocalSave(const StorageData& record) {
    Log::Info("Override local save with: {0}", record.SaveId);
    // The new Save is built whole, migration included, before anything changes. If that throws,
    // both the record in memory and the files are as before.
    std::unique_ptr<Save> save;
    try {
        StorageData copy = record;
        MigrateSave(copy, _content);
        save = std::make_unique<Save>(*this, std::move(copy));
    } catch (...) {
        Log::Exception();
        throw;
    }
    // Nothing is written over the save before it is kept whole. Where nothing is written, it stays where it is.
    if (_mayWrite) {
        // Takes the record from memory, so changes not yet written are kept too. It has to run
        // before Adopt, while the old record is still the current one, and if it throws the
        // replacement ends here.
        KeepReplaced(SaveFileBytes(GetStorageData()));
        // An earlier version's mark would let that version count play from before this replacement.
        std::error_code ignored;
        std::filesystem::remove(PlayedMarkOf(GetSavePath()), ignored);
    }
    Adopt(std::move(save));
    Guarded([this] { _saveReplaced.Raise(); });
    // The replaced save also stays the earlier generation for the rest of the process, so that the fallback to it can
    // undo a bad copy.
    if (_keepEarlier == EarlierGeneration::Follows) {
        _keepEarlier = EarlierGeneration::Kept;
        _toEarlier = _goodBytes;
    }
    // Written directly and not through SaveAll, so the record from outside keeps its own id and
    // time.
    Write(GetStorageData());
}

// Also true for a file that holds null.
bool StorageService::SaveExists() const {
    return std::filesystem::exists(GetSavePath());
}
// Version, id and date come from the record in memory, so they can be ahead of the file on disk.
int StorageService::GetSaveVersion() const {
    return Current().Data.SaveMethodVersion;
}
int StorageService::GetSaveId() const {
    return Current().Data.SaveId;
}
DateTime StorageService::GetSaveDate() const {
    return Current().Data.SaveTime;
}
// Gives out the record itself. A change made through it reaches the disk with the next write, and
// does not ask for one.
StorageData& StorageService::GetStorageData() {
    return Current().Data;
}
LocalizationStorageData& StorageService::LocalizationData() {
    return Current().Data.UserData.LocalizationData;
}

// This and the accessors below ask Current() at each call. A reference kept across
// OverrideLocalSave stays with the Save it came from, so fetch it anew.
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
// The return type is looked up outside the class, so it means the provider type although the
// method has the same name.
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
