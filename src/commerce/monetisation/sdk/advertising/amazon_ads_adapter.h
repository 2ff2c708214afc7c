#pragma once

#include "backends/ads/header_bidding.h"
#include "commerce/monetisation/sdk/core/settings.h"

namespace dravelund::TollwickSDK {

// Asks for a bid before the first load of each type of ad, and hands the answer to the mediation for its auction.
class AmazonAdsAdapter : public Owner {
public:
    static constexpr const char* PluginVersion = "1.9.0";

    // Once: later calls do nothing, whatever the library answered.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    // Each ends with the answer or at a time-out, and at once when that type has been asked for before.
    Routine RequestAd(AdType adType, std::string adUnitId);
    Routine RequestBannerAd(std::string adUnitId);
    Routine RequestInterAd(std::string adUnitId);
    Routine RequestRewardedAd(std::string adUnitId);
    bool IsBannerRequested() const { return _isBannerRequested; }
    bool IsInterRequested() const { return _isInterRequested; }
    bool IsRewardedRequested() const { return _isRewardedRequested; }
    // The slots that the enabled types of ad lack.
    std::vector<std::string> ValidateIntegration() const;

private:
    struct Bid {
        AdType Type;
        std::string AdUnitId;
        BidRequest Request;
        double Timeout;
        std::string SubType;
    };

    // Whether a bid came in time.
    Task<bool> Request(Bid bid);
    // Goes on after a time-out, since a late bid still serves the next auction.
    Routine AwaitAnswer(Bid bid, std::shared_ptr<std::optional<BidAnswer>> answer);

    static constexpr const char* AdapterName = "AmazonAdsAdapter";

    bool _isInitialized = false, _isBannerRequested = false, _isInterRequested = false, _isRewardedRequested = false;
};

} // namespace dravelund::TollwickSDK
