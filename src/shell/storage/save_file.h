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
    Damaged,    // its content is no record: too short, too long to read, a wrong count, no JSON, a wrong type, a number
                // out of range, or it breaks a rule of ReadSaveRecord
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
    // Logs every failure, saying why. What a loaded file holds goes to `bytes`. `earlier` holds the bytes of the
    // last good generation, if there is one, for ReadSaveRecord to hold the record against.
    virtual LoadResult Load(std::optional<StorageData>& data, std::string& bytes, std::string_view earlier) const = 0;
    // False for a missing file and for one that does not load. A file that holds null gives no record.
    bool TryLoad(std::optional<StorageData>& data) const {
        std::string bytes;
        return Load(data, bytes, {}) == LoadResult::Loaded;
    }
};

// The file's bytes for this record.
std::string SaveFileBytes(const std::optional<StorageData>& data);

// The record's JSON text, with the members that a later version wrote and this one keeps back where they stood.
std::string SaveRecordJson(const StorageData& record);

// The JSON text of a save file's bytes. Throws when they are too few, or more than the count says.
std::string SaveFileText(std::string_view bytes);

// Reads a record as strictly as the game writes one, and throws, saying which rule fails and where, on anything else:
// a wrong type or a number out of range; a name that holds `?` (as a character outside ASCII reads) or a control
// character; a name that its map holds twice; a top level without the record's version; and a member that
// `earlier`, the JSON of an older copy of the same save, holds and this lacks. A member that this version does not
// know is kept in the record's Unknown, for SaveRecordJson to write back; null is no record.
std::optional<StorageData> ReadSaveRecord(std::string_view json, std::string_view earlier = {});

// The save's file is binary; the text form, the JSON alone in UTF-8, is for records that are no save.
class JsonSaver : public IDataSaver {
public:
    explicit JsonSaver(std::filesystem::path savePath, bool saveAsBinary = true)
        : _savePath(std::move(savePath)), _saveAsBinary(saveAsBinary) {}
    void Save(const std::optional<StorageData>& data) const override;
    // Writes bytes made by SaveFileBytes, and logs as Save does.
    void SaveBytes(std::string_view bytes) const;
    const std::filesystem::path& Path() const { return _savePath; }

private:
    std::filesystem::path _savePath;
    bool _saveAsBinary;
};

class JsonLoader : public IDataLoader {
public:
    explicit JsonLoader(std::filesystem::path savePath, bool readAsBinary = true)
        : _savePath(std::move(savePath)), _readAsBinary(readAsBinary) {}
    LoadResult Load(std::optional<StorageData>& data, std::string& bytes, std::string_view earlier) const override;
    const std::filesystem::path& Path() const { return _savePath; }

private:
    void LogFailure(const std::exception& error) const;
    std::string Text(std::string_view bytes) const;

    std::filesystem::path _savePath;
    bool _readAsBinary;
};

// Where the earlier good generation of a save is kept: "data.sav.prev" beside "data.sav".
std::filesystem::path EarlierGenerationOf(const std::filesystem::path& savePath);
// Where the generation before that is kept: "data.sav.prev.2".
std::filesystem::path OlderGenerationOf(const std::filesystem::path& savePath);
// How many of the saves that records from outside replaced are kept.
inline constexpr int KeptReplacedSaves = 3;
// Where the save that a record from outside replaced is kept: "data.sav.replaced" for the last one, and
// "data.sav.replaced.2" and "data.sav.replaced.3" for the ones before it.
std::filesystem::path ReplacedSaveOf(const std::filesystem::path& savePath, int number = 1);
// Where earlier versions marked the first save that play made after a replacement: "data.sav.played". This one
// writes no mark; one that is left stays harmless, and deleting everything removes it.
std::filesystem::path PlayedMarkOf(const std::filesystem::path& savePath);

// Whether a FIFO, a device or a socket stands at the path, or a link to one: never a save, and never waited on.
bool IsSpecialFile(const std::filesystem::path& path);

// Renames the file to "<name>.bad", and returns that. An earlier one moves on to "<name>.bad.1" or the next free
// number.
std::filesystem::path SetFileAside(const std::filesystem::path& path);

} // namespace dravelund
