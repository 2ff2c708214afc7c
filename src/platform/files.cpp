#include "platform/files.h"

#include "platform/appended_file.h"

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace dravelund::platform {
namespace {

namespace fs = std::filesystem;

class File {
public:
    File(const fs::path& path, int flags) : _path(path), _descriptor(open(path.c_str(), flags | O_CLOEXEC, 0644)) {
        if (_descriptor < 0) Fail("open");
    }
    File(const File&) = delete;
    ~File() { close(_descriptor); }

    std::string ReadAll() const {
        std::string bytes;
        std::array<char, 65536> buffer;
        while (const ssize_t count = read(_descriptor, buffer.data(), buffer.size())) {
            if (count < 0 && errno != EINTR) Fail("read");
            if (count > 0) bytes.append(buffer.data(), count);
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
    [[noreturn]] void Fail(const std::string& verb) const {
        const int code = errno;
        throw std::system_error(code, std::generic_category(), "Cannot " + verb + " " + _path.string());
    }

    fs::path _path;
    int _descriptor;
};

} // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
    if (!fs::exists(path)) return std::nullopt;
    return File(path, O_RDONLY).ReadAll();
}

void WriteFileSafely(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = fs::path(path) += ".tmp";
    // Whatever stands there goes first: a file left by a crash, or a link planted to send the bytes elsewhere.
    if (unlink(temporary.c_str()) != 0 && errno != ENOENT)
        throw std::system_error(errno, std::generic_category(), "Cannot remove " + temporary.string());
    try {
        const File file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
        file.Write(bytes);
        file.Sync();
        fs::rename(temporary, path);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    File(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void AppendToFile(const fs::path& path, std::string_view bytes) {
    AppendedFile(path).Append(bytes);
}

fs::path ResourceFolder() {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(program / "content") ? program : program.parent_path() / "share/dravelund";
}

fs::path UserDataFolder(std::string_view program) {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / program;
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share" / program;
}

} // namespace dravelund::platform
