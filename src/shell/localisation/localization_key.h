#pragma once

#include "engine/content/validation.h"
#include "shell/localisation/text_arguments.h"

#include <string>

namespace dravelund {

// Names a text that players read. In content it is the plain key (`nameKey: hero.warden.name`), and validation fails
// when the English table lacks it. Look the text up when it is shown: the language can change.
class LocalizationKey {
public:
    LocalizationKey() = default;
    explicit LocalizationKey(std::string key) : _key(std::move(key)) {}

    const std::string& GetKey() const { return _key; }
    explicit operator bool() const { return !_key.empty(); }
    bool operator==(const LocalizationKey&) const = default;

    // As LocalizationManager::GetString.
    template <class... Args>
    std::string GetString(const Args&... args) const {
        return GetStringWith(TextArguments(args...));
    }
    std::string GetStringWith(std::span<const FormatArg> args) const;

private:
    std::string _key;
};

// Marks a field that holds a text key. The key's own check judges it (the English table must have it), so the mark
// passes whatever the field holds; warning mode is for a tool that reports keys softly.
class LocalizationKeyValidationAttribute : public FieldValidationAttribute {
public:
    explicit LocalizationKeyValidationAttribute(bool warningMode = false) : _warningMode(warningMode) {}
    ValidationResult ValidateField(const Field&, const std::type_info& target) const override {
        return PassResult(target);
    }
    bool WarningMode() const { return _warningMode; }

private:
    bool _warningMode;
};

// The same for a collection of text keys.
class LocalizationKeysValidationAttribute : public LocalizationKeyValidationAttribute {
public:
    using LocalizationKeyValidationAttribute::LocalizationKeyValidationAttribute;
};

namespace engine {

template <class T>
struct Codec;
struct FieldValue;
struct Node;
struct Reader;

template <>
struct Codec<LocalizationKey> {
    static void Read(LocalizationKey& key, const Node& node, const Reader& reader);
    static Node Write(const LocalizationKey& key);
    static FieldValue Inspect(const LocalizationKey& key);
};

} // namespace engine
} // namespace dravelund
