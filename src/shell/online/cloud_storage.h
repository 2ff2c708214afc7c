#pragma once

#include "engine/base/date_time.h"
#include "engine/base/ref.h"
#include "engine/routines/routine.h"

#include <memory>

namespace dravelund {

class AuthenticationService;
class ICloudBackend;
class IStorageService;

struct StorageData;

// The copy of the whole save in the cloud.
class ICloudStorage {
public:
    virtual ~ICloudStorage() = default;

    virtual bool IsConnected() const = 0;
    // Of the copy as it was last downloaded or uploaded; 0 and the earliest date before that.
    virtual int GetSaveId() const = 0;
    virtual DateTime GetSaveDate() const = 0;

    // Both log a failure and answer false.
    virtual Task<bool> DownloadData() = 0;
    virtual Task<bool> UploadData() = 0;
    // Makes that copy the local save. Throws when there is none.
    virtual void OverrideLocalSave() = 0;
    // Throws on failure.
    virtual Routine DeleteData() = 0;
};

class CloudStorage : public ICloudStorage, public Owner {
public:
    CloudStorage(IStorageService& storage, const AuthenticationService& authentication, ICloudBackend& cloud);

    // The last one made, for code that is not built with the services.
    static Ref<ICloudStorage> Instance();

    bool IsConnected() const override;
    int GetSaveId() const override;
    DateTime GetSaveDate() const override;
    Task<bool> DownloadData() override;
    Task<bool> UploadData() override;
    void OverrideLocalSave() override;
    Routine DeleteData() override;

private:
    IStorageService& _storageService;
    const AuthenticationService& _authentication;
    ICloudBackend& _cloud;
    std::shared_ptr<StorageData> _cloudData;
};

} // namespace dravelund
