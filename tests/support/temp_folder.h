/*
 * Gives a test a uniquely named folder and removes it at the end of the object's life.
 */
#pragma once

#include "platform/files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace dravelund {

// An empty folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "dravelund-XXXXXX";
        // mkdtemp replaces the X's inside the string itself, so name holds the real path only
        // afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("Cannot make a temporary folder");
        _path = name;
    }
    // Two copies would both remove the same folder.
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(std::string_view name) const { return _path / name; }

    void Write(std::string_view name, std::string_view bytes) const {
        std::filesystem::create_directories((_path / name).parent_path());
        // AppendToFile would otherwise add to the old content.
        std::filesystem::remove(_path / name);
        platform::AppendToFile(_path / name, bytes);
    }

private:
    std::filesystem::path _path;
};

} // namespace dravelund
