/*
 * Keeps the preferences as a JSON map in memory, backed by preferences.json in the data folder.
 * The Store reads the file while it is constructed; after that the getters look only at memory,
 * and whatever sets or deletes a value changes memory and raises Changed. Save is the one place
 * that writes the file, and it does so only when Changed is up and the file could be read, or was
 * absent, at the start.
 */
#include "engine/storage/player_prefs.h"

#include "engine/application.h"
#include "engine/base/log.h"
#include "engine/base/per_application.h"
#include "engine/base/strings.h"
#include "engine/content/fields.h"
#include "platform/files.h"

namespace dravelund::engine {
namespace {

struct Store {
    const std::filesystem::path Path = Application::DataFolder() / "preferences.json";
    Node Values = Node::Map();
    bool Changed = false;
    // What stands there cannot be read (a FIFO, a device, a socket, no permission): it is neither moved nor written
    // over, and the defaults hold until the game starts again.
    bool LeftAlone = false;

    Store() {
        std::optional<std::string> text;
        try {
            text = platform::ReadFile(Path, platform::LinkInPlace::TakenAsNoFile);
        } catch (const std::system_error& error) {
            Log::Error("Cannot read {0}, which is left as it is: {1}", Path, error.what());
            LeftAlone = true;
            return;
        }
        try {
            // No text means there was no file, and Values stays the empty map it was made as. If
            // parsing throws, it does so before the assignment, so bad content leaves the map
            // empty too, never half filled.
            if (text) Values.Items = ParseJson(*text).AsMap();
        } catch (const std::exception& error) {
            Log::Error("Cannot read {0}, which is kept as {0}.bad: {1}", Path, error.what());
            // Given an error code, the rename reports through it instead of throwing, so the
            // constructor finishes either way. Once moved, the old content is out of the way of
            // the next Save, which writes to Path.
            std::error_code ignored;
            std::filesystem::rename(Path, std::filesystem::path(Path) += ".bad", ignored);
        }
    }
};

Store& State() {
    return PerApplication<Store>();
}

// A missing key, a quoted value and text that does not parse as T all end in the default: with "5"
// stored as a string, GetInt with a default of 1 gives 1.
template <class T>
T GetNumber(const std::string& key, T defaultValue) {
    const Node* value = State().Values.Find(key);
    return value && value->Kind == Node::Kinds::Plain ? ParseNumber<T>(value->Text).value_or(defaultValue)
                                                      : defaultValue;
}

// Removes the key first, so that it stands in the map once however often it is set. DeleteKey also
// raises Changed, which is why nothing here does.
void Set(const std::string& key, Node value) {
    PlayerPrefs::DeleteKey(key);
    State().Values.Add(key, std::move(value));
}

} // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return GetNumber(key, defaultValue);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return GetNumber(key, defaultValue);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const Node* value = State().Values.Find(key);
    return value && value->Kind == Node::Kinds::Quoted ? value->Text : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Set(key, WriteValue(value));
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Set(key, WriteValue(value));
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Set(key, WriteValue(value));
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return State().Values.Find(key) != nullptr;
}

// Raises Changed even if the key was not there, so the next Save writes the file all the same.
void PlayerPrefs::DeleteKey(const std::string& key) {
    State().Values.Remove(key);
    State().Changed = true;
}

void PlayerPrefs::DeleteAll() {
    State().Values.Items.clear();
    State().Changed = true;
}

void PlayerPrefs::Save() {
    Store& store = State();
    // The flag goes down before the write and whatever its outcome, so after a failure the next
    // attempt comes with the next change.
    if (std::exchange(store.Changed, false) && !store.LeftAlone)
        Guarded([&] { platform::WriteFileSafely(store.Path, WriteJson(store.Values)); });
}

} // namespace dravelund::engine
