/*
 * Builds one language's table from the YAML files in its folder and answers lookups in it.
 * MountTables registers ReadFolder for addresses under the text folder, so it must come before
 * Load. Loading "en" asks for the address "text/en", and ReadFolder merges the files there into
 * one map.
 */
#include "shell/localisation/localization_map.h"

#include "engine/content/content.h"
#include "engine/content/node.h"

namespace dravelund {
namespace {

constexpr std::string_view Folder = "text/";
constexpr std::string_view NativeNameKey = "language.name";

} // namespace

void LocalizationMap::MountTables() {
    Content::Mount(std::string(Folder), ReadFolder);
}

const LocalizationMap& LocalizationMap::Load(std::string_view twoLetterISOLanguageName) {
    return *Content::Load<LocalizationMap>(std::string(Folder).append(twoLetterISOLanguageName));
}

const std::string& LocalizationMap::LocaleNativeName() const {
    return _nativeLocaleName;
}

std::string LocalizationMap::GetString(std::string_view key, std::span<const FormatArg> args) const {
    const auto found = _textMap.find(key);
    // A missing key is an error at this level; callers that want a fallback ask IsKeyValid first.
    if (found == _textMap.end()) throw Error("{0} has no text {1}", Address(), key);
    return args.empty() ? found->second : FormatList(found->second, args);
}

std::vector<std::string> LocalizationMap::GetAllKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_textMap.size());
    for (const auto& [key, text] : _textMap)
        keys.push_back(key);
    return keys;
}

std::unique_ptr<Asset> LocalizationMap::ReadFolder(const std::string& address) {
    const std::vector<std::string> files = Content::ListFiles(address, ".yaml");
    if (files.empty()) return nullptr;

    auto map = std::make_unique<LocalizationMap>();
    // Dropping the five characters of "text/" from "text/en" leaves "en".
    map->_twoLetterISOLanguageName = address.substr(Folder.size());
    // Remembers where each key was first seen, for the error message. The views point into the
    // strings of files, which must therefore stay unchanged during the loop.
    std::unordered_map<std::string, std::string_view> fileOfKey;
    for (const std::string& file : files) {
        const Node texts = Content::ReadYaml(file);
        for (const Node& text : texts.AsMap()) {
            if (text.Key.empty()) text.Fail("a text needs a key");
            // A key belongs to the whole language, so a repeat in another file fails as well,
            // instead of one text silently replacing the other.
            if (const auto [first, isNew] = fileOfKey.emplace(text.Key, file); !isNew)
                text.Fail("given twice; it is also in {0}.yaml", first->second);
            // A text left null is stored as blank: the key stays valid, and LocalizationManager
            // turns to English for it.
            map->_textMap[text.Key] = text.IsNull() ? "" : text.AsText();
        }
    }
    // Guarded because GetString throws for a missing key. Without that text the native name stays
    // empty.
    if (map->IsKeyValid(NativeNameKey)) map->_nativeLocaleName = map->GetString(NativeNameKey);
    return map;
}

} // namespace dravelund
