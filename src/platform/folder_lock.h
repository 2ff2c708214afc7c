#pragma once

#include <filesystem>

namespace dravelund::platform {

// Claims a folder for this process for as long as the lock lives. The system drops the claim however the process
// ends, so a crash leaves nothing to clean up.
class FolderLock {
public:
    // Makes the folder if it is missing. Throws std::system_error when the lock cannot be tried at all.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

    bool IsHeldByAnother() const { return _isHeldByAnother; }

private:
    int _descriptor;
    bool _isHeldByAnother;
};

} // namespace dravelund::platform
