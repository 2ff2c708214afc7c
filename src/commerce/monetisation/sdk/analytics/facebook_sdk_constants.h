#pragma once

#include "backends/analytics/analytics_clients.h"

namespace dravelund::TollwickSDK {

// The social platform's clients are asked for limited data use, wherever the player is.
namespace FacebookSDKConstants {

inline constexpr const char* AppIdLabel = "Facebook App ID";
inline constexpr const char* ClientTokenLabel = "Facebook Client Token";
inline constexpr int DataProcessingCountry = 0, DataProcessingState = 0;

// A new list on each call, since a client may keep the one it is given.
inline std::vector<std::string> DataProcessingStrings() {
    return {"LDU"};
}

inline void SetDataProcessingOptions(IAnalyticsClient& client) {
    dravelund::SetDataProcessingOptions(client, DataProcessingStrings(), DataProcessingCountry, DataProcessingState);
}

} // namespace FacebookSDKConstants

} // namespace dravelund::TollwickSDK
