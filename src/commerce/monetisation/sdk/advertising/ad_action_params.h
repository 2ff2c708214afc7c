#pragma once

#include "backends/analytics/properties.h"
#include "commerce/monetisation/sdk/core/settings.h"

namespace dravelund::TollwickSDK {

inline constexpr AdType AdTypes[] = {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner};

enum class AdActionResultType { Unknown = -1, Error, Success, Skip, NoInternet, NotAvailable };

// The stages in the life of an ad. Respond ends a load and Opened a try to show, each with its result.
enum class AdAction { Requested, Respond, Needed, TryShow, Opened, Impression, Click, FullyWatch, Closed };

// May be empty.
using AdResultCallback = std::function<void(AdActionResultType)>;

// One stage of one ad. What does not apply to that stage is left empty.
struct AdActionParams {
    bool Succeeded() const { return ActionResultType == AdActionResultType::Success; }
    // "banner", "interstitial" or, for a rewarded one, "video".
    const char* AdTypeName() const {
        return Type == AdType::Banner ? "banner" : Type == AdType::Interstitial ? "interstitial" : "video";
    }

    AdAction Action{};
    AdActionResultType ActionResultType = AdActionResultType::Unknown;
    std::string Placement;
    AdType Type = AdType::None;
    std::string MediationName;
    AdError Error;
    std::string AdNetworkName, AdFormatName, CountryCode, CreativeId;
    double Revenue = 0;
    AnalyticsProperties ImpressionParameters;
};

} // namespace dravelund::TollwickSDK
