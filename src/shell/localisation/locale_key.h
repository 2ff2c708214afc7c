#pragma once

#include "engine/base/namespaces.h"

#include <string>

namespace dravelund {

// A two-letter language code, as the key of a map that holds something for each language.
struct LocaleKey {
    std::string Locale;

    const std::string& ToString() const { return Locale; }
    auto operator<=>(const LocaleKey&) const = default;
};

namespace engine {

template <class T>
struct Codec;
struct Node;
struct Reader;

template <>
struct Codec<LocaleKey> {
    static void Read(LocaleKey& key, const Node& node, const Reader& reader);
    static Node Write(const LocaleKey& key);
};

} // namespace engine

} // namespace dravelund
