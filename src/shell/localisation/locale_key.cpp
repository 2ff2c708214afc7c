/*
 * Stores a locale key in content as bare text, without checking that it names a language.
 */
#include "shell/localisation/locale_key.h"

#include "engine/content/node.h"

namespace dravelund {

void engine::Codec<LocaleKey>::Read(LocaleKey& key, const Node& node, const Reader&) {
    key.Locale = node.AsText();
}

Node engine::Codec<LocaleKey>::Write(const LocaleKey& key) {
    // Quoting keeps a code such as "no" from being read as a boolean, as YAML 1.1 does with the
    // bare word.
    return Node::Quoted(key.Locale);
}

} // namespace dravelund
