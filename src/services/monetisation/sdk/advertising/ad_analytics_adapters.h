#pragma once

#include "services/monetisation/sdk/advertising/ad_analytics.h"

namespace dravelund::TollwickSDK {

class AnalyticsGameService;

// For product analytics: every stage, with the ad's ordinal ("num") and the failed loads before it ("retry").
class AnalyticsAdsWithCounters : public IAnalyticsAds {
public:
    AnalyticsAdsWithCounters(IAnalytics& analytics, AnalyticsGameService& game);

    void Send(const AdActionParams& params) override;

private:
    struct AdNeededEventLog {
        DateTime TimeStamp;
        bool IsAdCached = false;
    };

    void SendFullScreen(const AdActionParams& params);
    void SendBanner(const AdActionParams& params);
    void SendResponse(const AdActionParams& params);
    void SendNeeded(const AdActionParams& params);
    void SendShowing(const char* stage, const AdActionParams& params);
    void SendImpression(const AdActionParams& params);
    void Emit(const char* stage, const AdActionParams& params, const AnalyticsProperties& added);
    void BeginNextAd();

    IAnalytics& _analytics;
    int _number = 1, _retry = 0;
    // By mediation and placement. Screens ask over and over, and only news is sent.
    std::map<std::pair<std::string, std::string>, AdNeededEventLog> _lastAdNeededLogByMediation;
};

// For back ends that follow campaigns: revenue, and a few early counts of watched ads.
class CampaignAnalyticsAds : public IAnalyticsAds {
public:
    static constexpr int NotifyEvery = 5, MaxRewardedVideosCount = 10, MaxInterstitialsCount = 15;

    explicit CampaignAnalyticsAds(IAnalytics& analytics) : _analytics(analytics) {}

    void Send(const AdActionParams& params) override;

protected:
    virtual void SendRevenue(const AdActionParams& params) = 0;

    IAnalytics& _analytics;
};

class AppsFlyerAnalyticsAds : public CampaignAnalyticsAds {
    using CampaignAnalyticsAds::CampaignAnalyticsAds;
    void SendRevenue(const AdActionParams& params) override;
};

class FirebaseAnalyticsAds : public CampaignAnalyticsAds {
    using CampaignAnalyticsAds::CampaignAnalyticsAds;
    void SendRevenue(const AdActionParams& params) override;
};

} // namespace dravelund::TollwickSDK
