#pragma once

#include "backends/ads/header_bidding.h"
#include "commerce/monetisation/sdk/core/settings.h"

namespace dravelund::TollwickSDK {

// What the mediation asks of an adapter of its own: to start, and for each type of ad a request that its first load
// waits for.
class IAppLovinCustomAdapter {
public:
    virtual ~IAppLovinCustomAdapter() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
};

class IAppLovinCustomBannerAdapter {
public:
    virtual ~IAppLovinCustomBannerAdapter() = default;

    virtual Routine RequestBannerAd(std::string adUnitId) = 0;
    virtual bool IsBannerRequested() const = 0;
};

class IAppLovinCustomInterAdapter {
public:
    virtual ~IAppLovinCustomInterAdapter() = default;

    virtual Routine RequestInterAd(std::string adUnitId) = 0;
    virtual bool IsInterRequested() const = 0;
};

class IAppLovinCustomRewardedAdapter {
public:
    virtual ~IAppLovinCustomRewardedAdapter() = default;

    virtual Routine RequestRewardedAd(std::string adUnitId) = 0;
    virtual bool IsRewardedRequested() const = 0;
};

// Asks for a bid before the first load of each type of ad, and hands the answer to the mediation for its auction.
class AmazonAdsAdapter : public Owner,
                         public IAppLovinCustomAdapter,
                         public IAppLovinCustomBannerAdapter,
                         public IAppLovinCustomInterAdapter,
                         public IAppLovinCustomRewardedAdapter {
public:
    static constexpr const char* PluginVersion = "1.9.0";
    // How the ad analytics and the debug panel name it.
    static constexpr const char* MarketplaceName = "Amazon Ad Marketplace";

    // Once: later calls do nothing, whatever the library answered.
    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    // Each ends with the answer or at a time-out, and at once when that type has been asked for before.
    Routine RequestAd(AdType adType, std::string adUnitId);
    Routine RequestBannerAd(std::string adUnitId) override;
    Routine RequestInterAd(std::string adUnitId) override;
    Routine RequestRewardedAd(std::string adUnitId) override;
    bool IsBannerRequested() const override { return _isBannerRequested; }
    bool IsInterRequested() const override { return _isInterRequested; }
    bool IsRewardedRequested() const override { return _isRewardedRequested; }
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
