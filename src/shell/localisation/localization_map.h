#pragma once

#include "engine/base/format.h"
#include "engine/content/asset.h"

#include <map>
#include <string>
#include <vector>

namespace dravelund {

// What the other languages fall back on.
constexpr std::string_view FallbackLanguage = "en";

// The texts of one language: every `key: text` in the files of content/text/<language>/. Its address is that folder.
class LocalizationMap : public Asset {
public:
    using TextMap = std::map<std::string, std::string, std::less<>>;

    static void MountTables();
    static const LocalizationMap& Load(std::string_view twoLetterISOLanguageName);

    const std::string& TwoLetterISOLanguageName() const { return _twoLetterISOLanguageName; }
    // What the language calls itself: its text "language.name".
    const std::string& LocaleNativeName() const;

    // An empty key names no text, whatever a tool put in the table.
    bool IsKeyValid(std::string_view key) const { return !key.empty() && _textMap.contains(key); }
    // Without arguments the text comes as it is stored, braces and all. Throws when the key is not valid.
    std::string GetString(std::string_view key, std::span<const FormatArg> args = {}) const;
    std::vector<std::string> GetAllKeys() const;

    // For a tool that fills a table: each replaces what the table held.
    void SetMap(const TextMap& map) { _textMap = map; }
    void SetTwoLetterISOLanguageName(std::string code) { _twoLetterISOLanguageName = std::move(code); }
    void SetNativeLocaleName(std::string name) { _nativeLocaleName = std::move(name); }

private:
    static std::unique_ptr<Asset> ReadFolder(const std::string& address);

    std::string _twoLetterISOLanguageName;
    std::string _nativeLocaleName;
    TextMap _textMap;
};

} // namespace dravelund
