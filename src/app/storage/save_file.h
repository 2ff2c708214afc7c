#pragma once

#include "engine/base/namespaces.h"

#include <filesystem>
#include <optional>

namespace dravelund {

// The save as a file: the length of a JSON text in four little-endian bytes, and then that text in 7-bit ASCII.

struct StorageData;

class IDataSaver {
public:
    virtual ~IDataSaver() = default;
    // No record is written as null. A failure is logged and thrown, and leaves the file as it was.
    virtual void Save(const std::optional<StorageData>& data) const = 0;
};

class IDataLoader {
public:
    virtual ~IDataLoader() = default;
    // False for a missing file and for an unreadable one, which is logged. A file that holds null gives no record.
    virtual bool TryLoad(std::optional<StorageData>& data) const = 0;
};

class JsonSaver : public IDataSaver {
public:
    explicit JsonSaver(std::filesystem::path savePath) : _savePath(std::move(savePath)) {}
    void Save(const std::optional<StorageData>& data) const override;

private:
    std::filesystem::path _savePath;
};

class JsonLoader : public IDataLoader {
public:
    explicit JsonLoader(std::filesystem::path savePath) : _savePath(std::move(savePath)) {}
    bool TryLoad(std::optional<StorageData>& data) const override;

private:
    std::filesystem::path _savePath;
};

// Renames the file to "<name>.bad", and returns that. An earlier one moves on to "<name>.bad.1" or the next free
// number.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

} // namespace dravelund
