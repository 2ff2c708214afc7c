#pragma once

#include <array>
#include <filesystem>

#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace dravelund {

// A folder that this thread may read and not write, as a read-only disk or another user's folder is: its write
// permissions go, and so does the administrator's power to pass over them. Both come back when this ends.
class UnwritableFolder {
public:
    explicit UnwritableFolder(std::filesystem::path folder)
        : _folder(std::move(folder)), _permissions(status(_folder).permissions()) {
        using enum std::filesystem::perms;
        permissions(_folder, owner_write | group_write | others_write, std::filesystem::perm_options::remove);
        PassOverPermissions(false);
    }
    UnwritableFolder(const UnwritableFolder&) = delete;
    ~UnwritableFolder() {
        PassOverPermissions(true);
        std::error_code ignored;
        permissions(_folder, _permissions, ignored);
    }

private:
    // Capabilities belong to the thread, and what it gives up in its effective set it may take back.
    static void PassOverPermissions(bool pass) {
        __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
        std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> sets{};
        if (syscall(SYS_capget, &header, sets.data()) != 0) return;
        constexpr unsigned override = 1u << CAP_DAC_OVERRIDE;
        sets[0].effective = pass ? sets[0].effective | (sets[0].permitted & override) : sets[0].effective & ~override;
        syscall(SYS_capset, &header, sets.data());
    }

    std::filesystem::path _folder;
    std::filesystem::perms _permissions;
};

// A file that nobody may change, rename or remove while this lives, where the file system and the user allow the
// flag (the administrator, on most disks): Holds says whether it does.
class ImmutableFile {
public:
    explicit ImmutableFile(std::filesystem::path file) : _file(std::move(file)) { _holds = SetFlag(true); }
    ImmutableFile(const ImmutableFile&) = delete;
    ~ImmutableFile() {
        if (_holds) SetFlag(false);
    }

    bool Holds() const { return _holds; }

private:
    bool SetFlag(bool immutable) const {
        const int descriptor = open(_file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (descriptor < 0) return false;
        int flags = 0;
        bool set = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        set = set && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
        close(descriptor);
        return set;
    }

    std::filesystem::path _file;
    bool _holds = false;
};

} // namespace dravelund
