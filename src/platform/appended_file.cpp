#include "platform/appended_file.h"

#include "platform/plain_file.h"

#include <cerrno>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace dravelund::platform {

namespace {

int OpenToAppend(const std::filesystem::path& path) {
    // O_NONBLOCK, so that a FIFO in its place cannot hold a write.
    return open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
}

} // namespace

AppendedFile::AppendedFile(const std::filesystem::path& path) : _path(path), _descriptor(OpenToAppend(path)) {
    // A link in its place goes, never followed, and a file of our own takes its name.
    if (_descriptor < 0 && errno == ELOOP && unlink(path.c_str()) == 0) _descriptor = OpenToAppend(path);
    if (_descriptor < 0) Fail("open", errno);
    try {
        ExpectPlainFile(_descriptor, _path, static_cast<std::uintmax_t>(-1));
        Measure();
    } catch (...) {
        close(_descriptor);
        throw;
    }
}

AppendedFile::~AppendedFile() {
    close(_descriptor);
}

void AppendedFile::Append(std::string_view bytes) {
    for (std::size_t written = 0; written < bytes.size();) {
        const ssize_t count = write(_descriptor, bytes.data() + written, bytes.size() - written);
        if (count > 0) {
            written += static_cast<std::size_t>(count);
        } else if (count == 0 || errno != EINTR) {
            const int code = count == 0 ? ENOSPC : errno;
            TakeBack(written);
            Fail("write", code);
        }
    }
    _size += bytes.size();
    if (!bytes.empty()) _atLineStart = bytes.back() == '\n';
}

void AppendedFile::AppendLine(std::string_view text) {
    std::string line;
    line.reserve(text.size() + 2);
    if (!_atLineStart) line += '\n';
    line.append(text) += '\n';
    Append(line);
}

void AppendedFile::Measure() {
    struct stat status{};
    if (fstat(_descriptor, &status) != 0) Fail("measure", errno);
    _size = static_cast<std::uintmax_t>(status.st_size);
    char last = '\n';
    if (_size > 0 && pread(_descriptor, &last, 1, status.st_size - 1) != 1) Fail("read", errno);
    _atLineStart = last == '\n';
}

void AppendedFile::TakeBack(std::size_t written) {
    if (written == 0) return;
    // Shortening needs no room, so this holds on a full disk; should it fail, the next line still starts anew.
    struct stat status{};
    if (fstat(_descriptor, &status) != 0 || ftruncate(_descriptor, status.st_size - static_cast<off_t>(written)) != 0)
        _atLineStart = false;
}

void AppendedFile::Fail(const char* verb, int code) const {
    throw std::system_error(code, std::generic_category(), std::string("Cannot ") + verb + " " + _path.string());
}

} // namespace dravelund::platform
