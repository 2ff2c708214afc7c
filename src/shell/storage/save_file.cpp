#include "shell/storage/save_file.h"

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/content/fields.h"
#include "platform/files.h"
#include "shell/storage/records/storage_data.h"

#include <system_error>
#include <unordered_set>

namespace dravelund {
namespace {

constexpr std::size_t CountSize = 4;

bool IsAscii(unsigned char byte) {
    return byte < 0x80;
}

bool ContinuesCharacter(unsigned char utf8) {
    return (utf8 & 0xC0) == 0x80;
}

std::string Pack(std::string json) {
    std::erase_if(json, ContinuesCharacter);
    std::ranges::replace_if(json, std::not_fn(IsAscii), '?');
    std::string bytes;
    for (std::size_t i = 0; i < CountSize; ++i)
        bytes += static_cast<char>(json.size() >> 8 * i);
    return bytes + json;
}

// Every name the game writes, a member's or a key's, is printable ASCII without '?', which the file holds for any
// other character: so a name with a flipped bit 7 or a control character is damaged.
bool IsNameByte(char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code >= 0x20 && code < 0x7F && byte != '?';
}

// Throws on the first name, at any depth, that holds a byte no name the game writes has, or that its map holds twice:
// the game writes each member and key once, and a reader would take only one of the two values.
void RequireWrittenNames(const Node& node, const std::string& path = {}) {
    std::unordered_set<std::string_view> names;
    for (const Node& item : node.Items) {
        const std::string place = node.IsMap() ? (path.empty() ? "" : path + ".") + item.Key : path;
        if (node.IsMap() && !std::ranges::all_of(item.Key, IsNameByte))
            throw Error("{0}: a name holds a byte that no name of a save holds", Excerpt(place));
        if (node.IsMap() && !names.insert(item.Key).second)
            throw Error("{0}: the name is written twice, which no save of the game holds", Excerpt(place));
        RequireWrittenNames(item, place);
    }
}

// Keeps in `kept` the members of `read` that the reader found no field for, where `written`, the record as this
// version writes it, lacks them. A map key that is written otherwise than it was read (an enumeration by number) is
// no member, and a list that lost items as it was read (nulls) is matched by no place.
void KeepUnknown(const Node& read, const Node& written, const std::unordered_set<const Node*>& unknown,
                 UnknownMembers& kept) {
    const auto within = [&](const Node& item, const Node& counterpart, std::string key) {
        UnknownMembers inner{.Key = std::move(key)};
        KeepUnknown(item, counterpart, unknown, inner);
        if (!inner.Empty()) kept.Within.push_back(std::move(inner));
    };
    if (read.IsMap() && written.IsMap()) {
        std::string after;
        for (const Node& item : read.Items) {
            if (unknown.contains(&item)) {
                kept.Members.push_back({.After = after, .Value = item});
            } else if (const Node* counterpart = written.Find(item.Key)) {
                after = item.Key;
                within(item, *counterpart, item.Key);
            }
        }
    } else if (read.IsList() && written.IsList() && read.Items.size() == written.Items.size()) {
        kept.Items = read.Items.size();
        for (std::size_t i = 0; i < read.Items.size(); ++i)
            within(read.Items[i], written.Items[i], std::to_string(i));
    }
}

// Puts the kept members back into the record as this version writes it, each after the member it followed.
void PutBack(Node& written, const UnknownMembers& kept) {
    if (written.IsMap()) {
        std::size_t at = 0;
        const std::string* anchor = nullptr;
        for (const UnknownMembers::Member& member : kept.Members) {
            if (written.Find(member.Value.Key)) continue; // A name written twice would make the record damage.
            if (!anchor || *anchor != member.After) {
                anchor = &member.After;
                const auto found = std::ranges::find(written.Items, member.After, &Node::Key);
                at = member.After.empty() ? 0 : static_cast<std::size_t>(found - written.Items.begin()) + 1;
                at = std::min(at, written.Items.size());
            }
            written.Items.insert(written.Items.begin() + static_cast<std::ptrdiff_t>(at++), member.Value);
        }
        for (const UnknownMembers& inner : kept.Within)
            if (Node* item = written.Find(inner.Key)) PutBack(*item, inner);
    } else if (written.IsList() && written.Items.size() == kept.Items) {
        for (const UnknownMembers& inner : kept.Within)
            PutBack(written.Items[ParseNumber<std::size_t>(inner.Key).value()], inner);
    }
}

// A file far larger than any save is damage, as one that is too short is.
bool IsTooLarge(const std::exception& error) {
    const auto* failure = dynamic_cast<const std::system_error*>(&error);
    return failure && failure->code() == std::errc::file_too_large;
}

} // namespace

std::string SaveFileText(std::string_view bytes) {
    if (bytes.size() < CountSize) throw Error("The file has only {0} bytes", bytes.size());
    std::uint32_t count = 0;
    for (std::size_t i = 0; i < CountSize; ++i)
        count |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << 8 * i;
    bytes.remove_prefix(CountSize);
    if (count > bytes.size())
        throw Error("The file announces {0} bytes and holds {1}", static_cast<std::int32_t>(count), bytes.size());
    if (count < bytes.size())
        throw Error("The file announces {0} bytes and holds {1} more after them", count, bytes.size() - count);

    std::string json(bytes);
    std::ranges::replace_if(json, std::not_fn(IsAscii), '?');
    return json;
}

std::optional<StorageData> ReadSaveRecord(std::string_view json, std::string_view earlier) {
    const Node root = ParseJson(json);
    RequireWrittenNames(root);
    std::optional<Node> earlierRoot;
    if (!earlier.empty()) earlierRoot = ParseJson(earlier);
    // Every version writes its version: a map without it is some other text, or a record nested in one. What is
    // wrong in its values is said first.
    const bool shaped = !root.IsMap() || root.Find("SaveMethodVersion");
    std::optional<StorageData> record;
    const bool heldAgainst = shaped && earlierRoot && earlierRoot->IsMap();
    std::vector<const Node*> unknown;
    ReadValue(record, root, {.IsSave = true, .Earlier = heldAgainst ? &*earlierRoot : nullptr, .Unknown = &unknown});
    if (record && !shaped) throw Error("The top level holds no SaveMethodVersion: it is no save record");
    if (record && !unknown.empty())
        KeepUnknown(root, WriteValue(*record), {unknown.begin(), unknown.end()}, record->Unknown);
    return record;
}

std::string SaveRecordJson(const StorageData& record) {
    Node written = WriteValue(record);
    PutBack(written, record.Unknown);
    return WriteJson(written);
}

std::string SaveFileBytes(const std::optional<StorageData>& data) {
    return Pack(data ? SaveRecordJson(*data) : ToJson(data));
}

void JsonSaver::Save(const std::optional<StorageData>& data) const {
    if (_saveAsBinary) return SaveBytes(SaveFileBytes(data));
    SaveBytes(data ? SaveRecordJson(*data) : ToJson(data));
}

void JsonSaver::SaveBytes(std::string_view bytes) const {
    try {
        platform::WriteFileSafely(_savePath, bytes);
        Log::Info("[JsonSaver:LOG] Data saving complete at {0}", _savePath.string());
    } catch (const std::exception& error) {
        Log::Error("[JsonSaver:ERROR] Data saving failed at {0}. Exception: {1}", _savePath.string(), error.what());
        throw;
    }
}

LoadResult JsonLoader::Load(std::optional<StorageData>& data, std::string& bytes, std::string_view earlier) const {
    data.reset();
    try {
        std::optional<std::string> read = platform::ReadFile(_savePath);
        if (!read) return LoadResult::Missing;
        bytes = std::move(*read);
    } catch (const std::exception& error) {
        LogFailure(error);
        return IsTooLarge(error) ? LoadResult::Damaged : LoadResult::Unreadable;
    }
    try {
        data = ReadSaveRecord(Text(bytes), earlier.empty() ? "" : Text(earlier));
        Log::Info("[JsonLoader:LOG] Data loading complete from {0}", _savePath.string());
        return LoadResult::Loaded;
    } catch (const std::exception& error) {
        LogFailure(error);
        return LoadResult::Damaged;
    }
}

std::string JsonLoader::Text(std::string_view bytes) const {
    return _readAsBinary ? SaveFileText(bytes) : std::string(bytes);
}

void JsonLoader::LogFailure(const std::exception& error) const {
    Log::Error("[JsonLoader:ERROR] Data loading failed at {0}. Exception: {1}", _savePath.string(), error.what());
}

std::filesystem::path EarlierGenerationOf(const std::filesystem::path& savePath) {
    return std::filesystem::path(savePath) += ".prev";
}

std::filesystem::path OlderGenerationOf(const std::filesystem::path& savePath) {
    return std::filesystem::path(savePath) += ".prev.2";
}

std::filesystem::path ReplacedSaveOf(const std::filesystem::path& savePath, int number) {
    return std::filesystem::path(savePath) += number == 1 ? ".replaced" : Format(".replaced.{0}", number);
}

bool IsSpecialFile(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::error_code failed;
    const fs::file_type type = fs::status(path, failed).type();
    return type == fs::file_type::fifo || type == fs::file_type::socket || type == fs::file_type::block ||
           type == fs::file_type::character;
}

std::filesystem::path PlayedMarkOf(const std::filesystem::path& savePath) {
    return std::filesystem::path(savePath) += ".played";
}

std::filesystem::path SetFileAside(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    const fs::path aside = fs::path(path) += ".bad";
    for (int number = 1; fs::exists(aside); ++number)
        if (const fs::path older = fs::path(aside) += Format(".{0}", number); !fs::exists(older))
            fs::rename(aside, older);
    fs::rename(path, aside);
    return aside;
}

} // namespace dravelund
