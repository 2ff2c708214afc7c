#include "platform/appended_file.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravelund::platform {

AppendedFile::AppendedFile(const std::filesystem::path& path)
    : _path(path), _descriptor(open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_CLOEXEC, 0644)) {
    if (_descriptor < 0) Fail("open", errno);
    try {
        _atLineStart = EndsInLineBreak();
    } catch (...) {
        close(_descriptor);
        throw;
    }
}

AppendedFile::AppendedFile(AppendedFile&& other) noexcept
    : _path(std::move(other._path)),
      _descriptor(std::exchange(other._descriptor, -1)),
      _atLineStart(other._atLineStart) {}

AppendedFile& AppendedFile::operator=(AppendedFile&& other) noexcept {
    if (this == &other) return *this;
    if (_descriptor >= 0) close(_descriptor);
    _path = std::move(other._path);
    _descriptor = std::exchange(other._descriptor, -1);
    _atLineStart = other._atLineStart;
    return *this;
}

AppendedFile::~AppendedFile() {
    if (_descriptor >= 0) close(_descriptor);
}

void AppendedFile::Append(std::string_view bytes) {
    if (bytes.empty()) return;
    const auto start = static_cast<off_t>(Size());
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t count = write(_descriptor, rest.data(), rest.size());
        if (count > 0) rest.remove_prefix(count);
        if (count >= 0 || errno == EINTR) continue;
        const int code = errno;
        // Shortening needs no room, so this holds on a full disk; should it fail, the next line still starts anew.
        if (ftruncate(_descriptor, start) != 0) _atLineStart = false;
        Fail("write", code);
    }
    _atLineStart = bytes.back() == '\n';
}

void AppendedFile::AppendLine(std::string_view text) {
    std::string line;
    line.reserve(text.size() + 2);
    if (!_atLineStart) line += '\n';
    line.append(text) += '\n';
    Append(line);
}

std::uintmax_t AppendedFile::Size() const {
    struct stat status{};
    if (fstat(_descriptor, &status) != 0) Fail("measure", errno);
    return static_cast<std::uintmax_t>(status.st_size);
}

bool AppendedFile::EndsInLineBreak() const {
    const auto size = static_cast<off_t>(Size());
    char last = '\n';
    if (size > 0 && pread(_descriptor, &last, 1, size - 1) != 1) Fail("read", errno);
    return last == '\n';
}

void AppendedFile::Fail(const char* verb, int code) const {
    throw std::system_error(code, std::generic_category(), std::string("Cannot ") + verb + " " + _path.string());
}

} // namespace dravelund::platform
