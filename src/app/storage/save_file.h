#pragma once

#include "engine/base/namespaces.h"

#include <filesystem>
#include <optional>
#include <string>

namespace dravelund {

// The save as a file: the length of a JSON text in four little-endian bytes, and then that text in 7-bit ASCII.

struct StorageData;

// What a reading of the file found.
enum class LoadResult {
    Loaded, // a record, or none when the file holds null
    Missing,
    Damaged,    // its content is no record: too short, too long to read, a wrong count, no JSON, a wrong type ...
    Unreadable, // it is there, but reading it failed: no permission, an I/O error, a folder or a FIFO in its place
};

class IDataSaver {
public:
    virtual ~IDataSaver() = default;
    // No record is written as null. A failure is logged and thrown, and leaves the file as it was.
    virtual void Save(const std::optional<StorageData>& data) const = 0;
};

class IDataLoader {
public:
    virtual ~IDataLoader() = default;
    // Logs every failure, saying why. What a loaded file holds goes to `bytes`.
    virtual LoadResult Load(std::optional<StorageData>& data, std::string& bytes) const = 0;
    // False for a missing file and for one that does not load. A file that holds null gives no record.
    bool TryLoad(std::optional<StorageData>& data) const {
        std::string bytes;
        return Load(data, bytes) == LoadResult::Loaded;
    }
};

// The file's bytes for this record.
std::string SaveFileBytes(const std::optional<StorageData>& data);

class JsonSaver : public IDataSaver {
public:
    explicit JsonSaver(std::filesystem::path savePath) : _savePath(std::move(savePath)) {}
    void Save(const std::optional<StorageData>& data) const override;
    // Writes bytes made by SaveFileBytes, and logs as Save does.
    void SaveBytes(std::string_view bytes) const;

private:
    std::filesystem::path _savePath;
};

class JsonLoader : public IDataLoader {
public:
    explicit JsonLoader(std::filesystem::path savePath) : _savePath(std::move(savePath)) {}
    LoadResult Load(std::optional<StorageData>& data, std::string& bytes) const override;
    const std::filesystem::path& Path() const { return _savePath; }

private:
    void LogFailure(const std::exception& error) const;

    std::filesystem::path _savePath;
};

// Where the earlier good generation of a save is kept: "data.sav.prev" beside "data.sav".
std::filesystem::path EarlierGenerationOf(const std::filesystem::path& savePath);

// Renames the file to "<name>.bad", and returns that. An earlier one moves on to "<name>.bad.1" or the next free
// number.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

} // namespace dravelund
