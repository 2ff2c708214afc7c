/*
 * Turns the attribution service's JSON into properties, hashes them and compares the hash with the
 * one in the preferences. Only a different hash is saved and raised to subscribers, so the check
 * holds across launches.
 */
#include "commerce/monetisation/sdk/analytics/apps_flyer_listener.h"

#include "backends/analytics/analytics_clients.h"
#include "commerce/monetisation/sdk/core/logger.h"
#include "engine/base/strings.h"
#include "engine/content/node.h"
#include "engine/storage/player_prefs.h"

namespace dravelund::TollwickSDK {

namespace {

// Under another key the saved hash would not be found, and the next conversion would count as new.
constexpr const char* HashKey = "TollwickSDK.AppsFlyer.ConversionHash";

// The step through unsigned char matters, as tolower is undefined for negative values.
std::string LowerCase(std::string text) {
    for (char& letter : text)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

// Sorted by key.
AnalyticsProperties ReadConversion(Node document) {
    AnalyticsProperties data;
    // Anything but a JSON object gives no data, which OnConversionData then drops.
    if (!document.IsMap()) return data;
    // Sorting keeps a mere change in the order of the keys from looking like new data.
    std::ranges::sort(document.Items, {}, [](const Node& item) { return LowerCase(item.Key); });
    for (const Node& item : document.Items)
        if (const std::string key = LowerCase(item.Key); key != "idfa" && key != "advertising_id")
            data[item.Key] = item.IsScalar() ? item.Text : WriteJson(item);
    return data;
}

// FNV-1a, because it has to be the same in every build.
int HashOf(const AnalyticsProperties& data) {
    std::uint32_t hash = 2166136261;
    // is_first_launch is left out, so data that differs only there, true at one launch and false
    // at the next, has the same hash. A pair goes in as text, such as "[af_status, Organic]".
    for (const auto& [key, value] : data)
        if (LowerCase(key) != "is_first_launch")
            for (const unsigned char byte : Format("[{0}, {1}]", key, value))
                hash = (hash ^ byte) * 16777619;
    return static_cast<int>(hash);
}

} // namespace

// The optional tells a saved hash of 0 from none saved.
std::optional<int> AppsFlyerListener::LastReceivedConversionHash() {
    return PlayerPrefs::HasKey(HashKey) ? std::optional(PlayerPrefs::GetInt(HashKey)) : std::nullopt;
}

void AppsFlyerListener::SetLastReceivedConversionHash(int hash) {
    PlayerPrefs::SetInt(HashKey, hash);
    PlayerPrefs::Save();
}

AppsFlyerListener::AppsFlyerListener() {
    Attribution().ConversionDataReceived.Subscribe(this, &AppsFlyerListener::OnConversionData);
}

void AppsFlyerListener::OnConversionData(const std::string& json) const {
    if (Trim(json).empty()) return;
    AnalyticsProperties data;
    try {
        data = ReadConversion(ParseJson(json));
    } catch (const std::exception& error) {
        LogError("Error while parsing {0} conversion! {1}", ServiceName(),
                 Format("Conversion: {0}; Exception: {1}", json, error.what()));
    }
    const int hash = HashOf(data);
    // A failed parse also ends here, with the saved hash untouched. With none saved, the empty
    // optional equals no hash, so the first data gets through.
    if (data.empty() || LastReceivedConversionHash() == hash) return;
    // Saved before the event is raised, so a subscriber that asks for the hash gets the new one.
    SetLastReceivedConversionHash(hash);
    OnConversionDataReceived.Raise(data);
}

} // namespace dravelund::TollwickSDK
