#pragma once

#include <cstdint>
#include <filesystem>

namespace dravelund::platform {

// Throws std::system_error, naming the file, unless the open descriptor is a plain file of at most `largest` bytes:
// a folder, a FIFO, a device or a socket is refused before anything waits on it.
void ExpectPlainFile(int descriptor, const std::filesystem::path& path, std::uintmax_t largest);

} // namespace dravelund::platform
