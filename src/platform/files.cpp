#include "platform/files.h"

#include "platform/appended_file.h"
#include "platform/plain_file.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravelund::platform {
namespace {

namespace fs = std::filesystem;

// Beyond this many names in the way of a temporary file, something is wrong with the folder itself.
constexpr int FreshNames = 16;

class File {
public:
    File(fs::path path, int descriptor) : _path(std::move(path)), _descriptor(descriptor) {
        if (_descriptor < 0) Fail("open");
    }
    File(const File&) = delete;
    File(File&& other) noexcept : _path(std::move(other._path)), _descriptor(std::exchange(other._descriptor, -1)) {}
    ~File() {
        if (_descriptor >= 0) close(_descriptor);
    }

    const fs::path& Path() const { return _path; }

    std::string ReadAll() const {
        ExpectPlainFile(_descriptor, _path, LargestReadFile);
        std::string bytes;
        std::array<char, 65536> buffer;
        while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
            if (count < 0 && errno != EINTR) Fail("read");
            if (count > 0) bytes.append(buffer.data(), count);
            // It may have grown since it was measured.
            if (bytes.size() > LargestReadFile) Fail("read", EFBIG);
        }
        return bytes;
    }

    void Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("write");
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Sync() const {
        if (fsync(_descriptor) != 0) Fail("flush");
    }

private:
    [[noreturn]] void Fail(const std::string& verb, int code = errno) const {
        throw std::system_error(code, std::generic_category(), "Cannot " + verb + " " + _path.string());
    }

    fs::path _path;
    int _descriptor;
};

File Open(const fs::path& path, int flags) {
    return {path, open(path.c_str(), flags | O_CLOEXEC, 0644)};
}

// Beside the file, and made anew: never through a link, and never in place of what cannot be removed.
File MakeTemporary(const fs::path& path) {
    for (int number = 0;; ++number) {
        fs::path temporary = fs::path(path) += number == 0 ? ".tmp" : ".tmp." + std::to_string(number);
        // Whatever stands there goes first: a file left by a crash, or a link planted to send the bytes elsewhere.
        unlink(temporary.c_str());
        const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (descriptor >= 0 || errno != EEXIST || number == FreshNames) return {std::move(temporary), descriptor};
    }
}

std::optional<fs::path> HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/') return fs::path(home);
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    while (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE)
        buffer.resize(buffer.size() * 2);
    if (found && found->pw_dir && *found->pw_dir == '/') return fs::path(found->pw_dir);
    return std::nullopt;
}

} // namespace

std::optional<std::string> ReadFile(const fs::path& path, LinkInPlace link) {
    const bool refuseLink = link == LinkInPlace::TakenAsNoFile;
    // Without O_NONBLOCK, a FIFO would hold the open until someone writes to it.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (refuseLink ? O_NOFOLLOW : 0));
    if (descriptor < 0 && (errno == ENOENT || errno == ENOTDIR || (errno == ELOOP && refuseLink))) return std::nullopt;
    return File(path, descriptor).ReadAll();
}

void WriteFileSafely(const fs::path& path, std::string_view bytes) {
    // A FIFO, a device or a socket in the file's place is not the game's to replace.
    if (struct stat status{}; lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) &&
                              !S_ISLNK(status.st_mode) && !S_ISDIR(status.st_mode))
        throw std::system_error(EEXIST, std::generic_category(),
                                "Cannot write " + path.string() + ": it is no plain file, and is left as it is");
    const File file = MakeTemporary(path);
    try {
        file.Write(bytes);
        file.Sync();
        fs::rename(file.Path(), path);
    } catch (...) {
        unlink(file.Path().c_str());
        throw;
    }
    Open(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
    AppendedFile(path).Append(bytes);
}

fs::path ResourceFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(program / "content") ? program : program.parent_path() / "share/dravelund";
}

std::optional<fs::path> UserDataFolder(std::string_view program) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / program;
    if (const std::optional<fs::path> home = HomeFolder()) return *home / ".local/share" / program;
    return std::nullopt;
}

std::error_code WhyNotWritable(const fs::path& folder) {
    // By the effective user and capabilities, as a write would be judged.
    if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) == 0) return {};
    return {errno, std::generic_category()};
}

} // namespace dravelund::platform
