#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Failures throw std::system_error, naming the file.
namespace dravelund::platform {

// Nothing when there is no such file.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file as a whole: after a crash or a full disk it holds either its old bytes or the new ones. The
// bytes go to "<name>.tmp", made anew without following a link, and that is renamed over the file.
void WriteFileSafely(const std::filesystem::path& path, std::string_view bytes);

// All of the bytes or none: see AppendedFile.
void AppendToFile(const std::filesystem::path& path, std::string_view bytes);

// The folder that holds content/ and cooked/, whatever the working directory is.
std::filesystem::path ResourceFolder();

// Where this user's data for the named program belongs.
std::filesystem::path UserDataFolder(std::string_view program);

} // namespace dravelund::platform
