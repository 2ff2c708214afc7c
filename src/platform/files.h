#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Failures throw std::system_error, naming the file.
namespace dravelund::platform {

// The most that a read takes in, far above any real save or setting. A larger file throws
// std::errc::file_too_large without being read.
inline constexpr std::uintmax_t LargestReadFile = std::uintmax_t{64} << 20;

// What a read does with a link in the file's place.
enum class LinkInPlace {
    Followed,
    // As no file at all: for a file of the data folder, which the game's next write replaces with one of its own.
    TakenAsNoFile,
};

// Nothing when there is no such file. Only a plain file is read: a folder, a FIFO, a device or a socket throws at
// once, without waiting for a writer.
std::optional<std::string> ReadFile(const std::filesystem::path& path, LinkInPlace link = LinkInPlace::Followed);

// Replaces the file as a whole: after a crash or a full disk it holds either its old bytes or the new ones. The
// bytes go to "<name>.tmp", made anew without following a link, and that is renamed over the file. Whatever stands
// at that name and cannot be removed (a folder, a file of another user) is passed by for "<name>.tmp.1" and so on.
void WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

// All of the bytes or none: see AppendedFile.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// The folder that holds content/ and cooked/, whatever the working directory is.
std::filesystem::path ResourceFolder();

// Where this user's data for the named program belongs: under XDG_DATA_HOME, or else under the home folder, which
// comes from HOME or from the user database. Nothing when neither knows one.
std::optional<std::filesystem::path> UserDataFolder(std::string_view program);

// Why this process may not make files in the folder (a read-only disk, another user's folder), or nothing when it may.
std::error_code WhyNotWritable(const std::filesystem::path& folder);

} // namespace dravelund::platform
