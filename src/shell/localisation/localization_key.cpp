/*
 * Converts text keys to and from content and passes lookups to LocalizationManager; the key itself
 * holds no text.
 */
#include "shell/localisation/localization_key.h"

#include "engine/content/fields.h"
#include "shell/localisation/localization_manager.h"

namespace dravelund {

std::string LocalizationKey::GetStringWith(std::span<const FormatArg> args) const {
    return LocalizationManager::GetStringWith(_key, args);
}

namespace engine {

void Codec<LocalizationKey>::Read(LocalizationKey& key, const Node& node, const Reader& reader) {
    // A null node becomes the empty key, which tests as false and so skips the check below.
    key = LocalizationKey(node.IsNull() ? "" : node.AsText());
    // The English table is loaded last in this condition, so a read that collects no problems, or
    // an empty key, never touches it.
    if (reader.Problems && key && !LocalizationMap::Load(FallbackLanguage).IsKeyValid(key.GetKey()))
        reader.Report(node, Format("there is no English text {0}", key.GetKey()));
}

Node Codec<LocalizationKey>::Write(const LocalizationKey& key) {
    return Node::Quoted(key.GetKey());
}

FieldValue Codec<LocalizationKey>::Inspect(const LocalizationKey& key) {
    return {.IsMissing = !key, .Text = key.GetKey()};
}

} // namespace engine
} // namespace dravelund
