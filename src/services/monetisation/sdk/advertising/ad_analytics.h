#pragma once

#include "services/monetisation/sdk/advertising/ad_action_params.h"
#include "services/monetisation/sdk/analytics/i_analytics.h"

namespace dravelund::TollwickSDK {

// Turns the stages of one type of ad into one back end's events.
class IAnalyticsAds : public Owner {
public:
    virtual void Send(const AdActionParams& params) = 0;
};

// A step of a bid request.
struct CustomAdapterRequestAdData {
    enum class Steps { Start, Success, Fail, Timeout };

    Steps Step{};
    std::string Mediation, Adapter;
    AdType Type = AdType::None;
    float Time = -1; // Seconds since the start.
    AdError Error;
    AnalyticsProperties Data;
};

// Passes what happens to ads, mediations and bids to the back ends, and counts the ads that are watched to the end.
class AnalyticsAdsService {
public:
    // Over the life of the install.
    static int GetFullViewsCount(AdType adType);
    static int InterstitialWatchedCount() { return GetFullViewsCount(AdType::Interstitial); }
    static int RewardedVideoWatchedCount() { return GetFullViewsCount(AdType::RewardedVideo); }

    void AddAnalyticsAds(std::unique_ptr<IAnalyticsAds> adapter, AdType adType) {
        _analyticsAdsByAdType[adType].Add(std::move(adapter));
    }
    void AddAnalyticsAdMediations(IAnalytics& analytics) { _analyticsAdMediations.push_back(&analytics); }

    void Send(const AdActionParams& params);
    void SendMediationInit(const std::string& mediationName, const std::string& version) const;
    void SendMediationInitResult(const std::string& mediationName, bool success) const;
    void SendCustomAdapterAdRequest(const CustomAdapterRequestAdData& request) const;

private:
    void SendToMediations(const std::string& eventName, const AnalyticsProperties& properties) const;

    std::map<AdType, Adapters<IAnalyticsAds>> _analyticsAdsByAdType;
    std::vector<IAnalytics*> _analyticsAdMediations;
};

// As event names spell it.
const char* AdTypeWord(AdType adType);

} // namespace dravelund::TollwickSDK
