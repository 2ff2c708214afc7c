/*
 * Reads stored preferences for the SDK, keeping a missing key apart from a stored value, and can
 * throw an error on demand.
 */
#include "commerce/monetisation/sdk/core/app_utility.h"

#include "engine/base/error.h"
#include "engine/storage/player_prefs.h"

namespace dravelund::TollwickSDK {

std::optional<std::string> AppUtility::GetPreferenceString(const std::string& key) const {
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    return PlayerPrefs::GetString(key);
}

std::optional<int> AppUtility::GetPreferenceInt(const std::string& key) const {
    // Asked first, so that a stored 0 is not mistaken for no answer.
    if (!PlayerPrefs::HasKey(key)) return std::nullopt;
    return PlayerPrefs::GetInt(key);
}

void AppUtility::ForceCrash() const {
    throw Error("Forced crash");
}

} // namespace dravelund::TollwickSDK
