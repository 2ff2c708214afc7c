#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Failures throw, naming the file.
namespace dravelund::cook {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);
std::string ReadFile(const Path& path, size_t offset, size_t size);

// Makes the folder if need be. Readers and other writers see the old file or the whole new one.
void WriteFile(const Path& path, std::string_view bytes);

// The files below a folder, sorted; all of them when no extension is given. A missing folder has none.
std::vector<Path> ListFiles(const Path& folder, std::string_view extension = {});

// "art/loot/gem" for <content>/art/loot/gem.svg.
std::string AddressOf(const Path& file, const Path& content);

// Refuses a name that could not stand in an address or in an index.
void CheckName(std::string_view name);

// Whether some step of the address starts with an underscore: such a source serves others and is not cooked itself.
bool IsPrivate(std::string_view address);

template <class T>
std::string_view BytesOf(const std::vector<T>& values) {
    return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

template <class T>
std::vector<T> ValuesOf(std::string_view bytes) {
    std::vector<T> values(bytes.size() / sizeof(T));
    bytes.copy(reinterpret_cast<char*>(values.data()), values.size() * sizeof(T));
    return values;
}

} // namespace dravelund::cook
