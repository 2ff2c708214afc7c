/*
 * Loads the default key and value pairs from an asset, checks that no key is empty or repeated,
 * and hands them out as a map.
 */
#include "commerce/monetisation/sdk/analytics/remote_config_defaults.h"

#include "engine/content/fields.h"

namespace dravelund::TollwickSDK {

void RemoteConfigDefaults::KeyValue::Describe(Fields& fields) {
    fields("key", Key);
    fields("value", Value);
}

void RemoteConfigDefaults::Describe(Fields& fields) {
    fields("pairs", _pairs);
    fields.Check([this] { return std::ranges::none_of(_pairs, [](const KeyValue& pair) { return pair.Key.empty(); }); },
                 "A key is empty");
    // The map keeps one entry for each key, so three pairs with one key repeated give a size of 2
    // against 3 and fail.
    fields.Check([this] { return GetDefaults().size() == _pairs.size(); }, "It repeats a key");
}

std::map<std::string, std::string> RemoteConfigDefaults::GetDefaults() const {
    std::map<std::string, std::string> defaults;
    for (const auto& [key, value] : _pairs)
        defaults.emplace(key, value);
    return defaults;
}

} // namespace dravelund::TollwickSDK
