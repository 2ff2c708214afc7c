#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace dravelund::platform {

// A file that only grows, a whole piece at a time. A write that fails part way (a full disk) is taken back before the
// error is thrown, so a later write, once there is room, goes on from the last whole piece.
// Failures throw std::system_error, naming the file.
class AppendedFile {
public:
    // Creates the file when there is none, and in place of a link, which is never followed. Anything else that is no
    // plain file is refused.
    explicit AppendedFile(const std::filesystem::path& path);
    AppendedFile(const AppendedFile&) = delete;
    ~AppendedFile();

    // All of the bytes, or none of them.
    void Append(std::string_view bytes);
    // The text and a line break, on a line of its own even when the file ends in a line that a crash cut short.
    void AppendLine(std::string_view text);

    // As this object knows it: measured when it opened, and grown by its own appends since.
    std::uintmax_t Size() const { return _size; }

private:
    [[noreturn]] void Fail(const char* verb, int code) const;
    void Measure();
    // Undoes the start of a piece that could not be written whole.
    void TakeBack(std::size_t written);

    std::filesystem::path _path;
    int _descriptor = -1;
    std::uintmax_t _size = 0;
    // Known from the file's last byte when it opens, and from each whole write after.
    bool _atLineStart = true;
};

} // namespace dravelund::platform
