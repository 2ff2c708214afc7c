/*
 * Moves whole files between disk and memory and turns source paths into addresses. A write goes to
 * a draft beside the target and is then renamed, so the final name only gets finished files. Lists
 * are sorted because directory order is unspecified and the kitchen digests them.
 */
#include "cook/files.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace dravelund::cook {

std::string ReadFile(const Path& path) {
    return ReadFile(path, 0, file_size(path));
}

std::string ReadFile(const Path& path, size_t offset, size_t size) {
    std::ifstream file(path, std::ios::binary);
    std::string bytes(size, '\0');
    // A short read fails the stream too, so the caller gets exactly `size` bytes or an exception.
    if (!file.seekg(offset).read(bytes.data(), size)) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    create_directories(path.parent_path());
    // The thread's id keeps parallel writers of one path from sharing a draft.
    const Path draft = fmt::format("{}.{}.draft", path.string(), gettid());
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), bytes.size());
    file.close();
    // Checked after the close, since buffered bytes may fail only when they are flushed.
    if (!file) {
        remove(draft);
        throw std::runtime_error("cannot write " + path.string());
    }
    rename(draft, path);
}

std::vector<Path> ListFiles(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    if (!exists(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension))
            files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

std::string AddressOf(const Path& file, const Path& content) {
    return file.lexically_relative(content).replace_extension().generic_string();
}

void CheckName(std::string_view name) {
    // Unsigned, because std::isalnum is undefined for negative values.
    const auto allowed = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '/'; };
    if (name.empty() || !std::ranges::all_of(name, allowed))
        throw std::runtime_error(fmt::format("'{}' is no name: use letters, digits, _ and -", name));
}

bool IsPrivate(std::string_view address) {
    return address.find("/_") != address.npos;
}

} // namespace dravelund::cook
