/*
 * Keeps the player's save under one key in the cloud, and in memory the copy that was last
 * downloaded or uploaded. The save id, the date and OverrideLocalSave all work from that copy and
 * do not ask the cloud, so a download or an upload has to succeed first. A downloaded record is
 * checked against the local save before it is kept.
 */
#include "shell/online/cloud_storage.h"

#include "backends/cloud.h"
#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/content/fields.h"
#include "engine/routines/guarded_routine.h"
#include "shell/online/authentication_service.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/records/storage_data.h"
#include "shell/storage/save_file.h"

namespace dravelund {

// Load, save and delete have to use the same key, or they would not meet the same record.
constexpr const char* GAME_DATA = "GAME_DATA";

CloudStorage::CloudStorage(IStorageService& storage, const AuthenticationService& authentication, ICloudBackend& cloud)
    : _storageService(storage), _authentication(authentication), _cloud(cloud) {
    // A later instance takes the place of an earlier one here.
    PerApplication<Ref<CloudStorage>>() = this;
}

Ref<ICloudStorage> CloudStorage::Instance() {
    return PerApplication<Ref<CloudStorage>>();
}

bool CloudStorage::IsConnected() const {
    return _authentication.IsConnected();
}
int CloudStorage::GetSaveId() const {
    return _cloudData ? _cloudData->SaveId : 0;
}
DateTime CloudStorage::GetSaveDate() const {
    return _cloudData ? _cloudData->SaveTime : DateTime();
}

Task<bool> CloudStorage::DownloadData() {
    if (!IsConnected()) {
        Log::Warning("Cannot download cloud data because user is not connected");
        co_return false;
    }
    try {
        Log::Info("Downloading data from cloud");
        const std::optional<std::string> json = co_await _cloud.Load(GAME_DATA);
        if (!json) {
            Log::Warning("Could not find game data in cloud storage");
            co_return false;
        }
        // Its size, not the record: the log may be sent on, and the record is the player's.
        Log::Warning("Downloaded data from cloud: {0} bytes", json->size());
        // Declared outside the inner block to outlive it. A record that cannot be read ends the
        // download there and leaves the copy from before untouched.
        std::optional<StorageData> record;
        try {
            // By the rules of the local save, and against it, since the copy may take its place.
            record = ReadSaveRecord(*json, ToJson(_storageService.GetStorageData()));
        } catch (const std::exception& error) {
            Log::Error("The cloud's copy is refused: {0}", error.what());
            co_return false;
        }
        // An empty record also drops the copy from before. The error thrown for it is caught
        // below, so the caller gets false and not an exception.
        _cloudData = record ? std::make_shared<StorageData>(std::move(*record)) : nullptr;
        if (!_cloudData) throw Error("Downloaded StorageData is null");
        co_return true;
    } catch (...) {
        Log::Exception();
        co_return false;
    }
}

Task<bool> CloudStorage::UploadData() {
    Log::Info("Uploading storage data to cloud");
    // As it stood when it went, with what a later version wrote in it.
    auto uploaded = std::make_shared<StorageData>(_storageService.GetStorageData());
    if (!co_await GuardedRoutine(_cloud.Save(GAME_DATA, SaveRecordJson(*uploaded)))) co_return false;
    Log::Info("Finished uploading data to cloud");
    // Set only after the save went through; a failed upload keeps the former copy, with its id and
    // date.
    _cloudData = std::move(uploaded);
    co_return true;
}

void CloudStorage::OverrideLocalSave() {
    if (!_cloudData) throw Error("Cloud data is missing");
    _storageService.OverrideLocalSave(*_cloudData);
}

Routine CloudStorage::DeleteData() {
    Log::Info("Deleting all data from cloud");
    co_await _cloud.Delete(GAME_DATA);
}

} // namespace dravelund
