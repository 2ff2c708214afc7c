#pragma once

#include "commerce/monetisation/sdk/advertising/ad_analytics.h"
#include "commerce/monetisation/sdk/analytics/backend_constants.h"

namespace dravelund::TollwickSDK {

class IAnalyticsGameService;

// What one stage is called for each type of ad; null where that type does not send it.
struct AdEventNames {
    const char* Interstitial;
    const char* Rewarded;
    const char* Banner;

    const char* For(AdType adType) const {
        switch (adType) {
        case AdType::Interstitial: return Interstitial;
        case AdType::RewardedVideo: return Rewarded;
        case AdType::Banner: return Banner;
        default: return nullptr;
        }
    }
};

namespace AdAnalyticsEvents {
inline constexpr AdEventNames Request{"ad_inter_request", "ad_reward_request", "ad_banner_request"};
inline constexpr AdEventNames Response{"ad_inter_response", "ad_reward_response", "ad_banner_response"};
inline constexpr AdEventNames ResponseError{"ad_inter_response_error", "ad_reward_response_error",
                                            "ad_banner_response_error"};
inline constexpr AdEventNames Needed{"ad_inter_needed", "ad_reward_needed", nullptr};
inline constexpr AdEventNames TryShow{"ad_inter_try_show", "ad_reward_try_show", nullptr};
inline constexpr AdEventNames Show{"ad_inter_show", "ad_reward_show", "ad_banner_visible"};
inline constexpr AdEventNames ShowError{"ad_inter_show_error", "ad_reward_show_error", nullptr};
inline constexpr AdEventNames Full{nullptr, "ad_reward_full", nullptr};
inline constexpr AdEventNames Close{"ad_inter_close", "ad_reward_close", "ad_banner_visible"};
inline constexpr AdEventNames Click{"ad_inter_click", "ad_reward_click", "ad_banner_click"};
inline constexpr AdEventNames Impression{"ad_inter_ilrd", "ad_reward_ilrd", "ad_banner_ilrd"};
} // namespace AdAnalyticsEvents

// For product analytics: every stage of one type of full-screen ad, with the ad's ordinal ("num") and the failed
// loads before it ("retry"). Screens ask whether there is an ad over and over: a need is sent only when it is news.
class AbstractAnalyticsAdsWithCounters : public IAnalyticsAds {
public:
    AbstractAnalyticsAdsWithCounters(IAnalytics& analytics, IAnalyticsGameService& game);

    void SendAdRequested(const IAdActionParams& params) override;
    void SendAdLoaded(const IAdActionParams& params) override;
    void SendAdLoadFailed(const IAdActionParams& params) override;
    void SendAdTryShow(const IAdActionParams& params) override { SendShowing(AdAnalyticsEvents::TryShow, params); }
    void SendAdShow(const IAdActionParams& params) override { SendShowing(AdAnalyticsEvents::Show, params); }
    void SendAdShowFailed(const IAdActionParams& params) override;
    void SendAdNeeded(const IAdActionParams& params) override;
    void SendAdFullyWatched(const IAdActionParams&) override {}
    void SendAdClosed(const IAdActionParams& params) override;
    void SendAdClicked(const IAdActionParams& params) override { SendShowing(AdAnalyticsEvents::Click, params); }
    void SendAdImpressionReceived(const IAdActionParams& params) override;

protected:
    // The same need at the same place within this many seconds is no news.
    virtual double AdNeededEventDelaySeconds() const { return 60; }
    // "med", and the impression's own data when asked for.
    static AnalyticsProperties CreateParameters(const IAdActionParams& params, bool includeImpressionData = false);
    void Send(const AdEventNames& names, const IAdActionParams& params, AnalyticsProperties properties);
    void SendShowing(const AdEventNames& names, const IAdActionParams& params);
    void BeginNextAd();

    IAnalytics& _analytics;
    int Retry = 0, Number = 1;

private:
    struct AdNeededEventLog {
        DateTime TimeStamp;
        bool IsAdCached = false;
    };

    // By mediation and placement.
    std::map<std::pair<std::string, std::string>, AdNeededEventLog> _lastAdNeededLogByMediation;
};

class AbstractAnalyticsInterAdsWithCounters : public AbstractAnalyticsAdsWithCounters {
public:
    using AbstractAnalyticsAdsWithCounters::AbstractAnalyticsAdsWithCounters;

private:
    double AdNeededEventDelaySeconds() const override { return 15; }
};

// Its "num" goes on when an ad closes; a reward that came is sent as "full".
class AbstractAnalyticsRewardedAdsWithCounters : public AbstractAnalyticsAdsWithCounters {
public:
    using AbstractAnalyticsAdsWithCounters::AbstractAnalyticsAdsWithCounters;

    void SendAdFullyWatched(const IAdActionParams& params) override { SendShowing(AdAnalyticsEvents::Full, params); }
};

// A banner has no need, no try and no end of its own: it is loaded, and then visible or not. Its "num" goes on with
// each load.
class AbstractAnalyticsBannerAdsWithCounters : public AbstractAnalyticsAdsWithCounters {
public:
    using AbstractAnalyticsAdsWithCounters::AbstractAnalyticsAdsWithCounters;

    void SendAdRequested(const IAdActionParams& params) override {
        Send(AdAnalyticsEvents::Request, params, CreateParameters(params));
    }
    void SendAdLoaded(const IAdActionParams& params) override;
    void SendAdTryShow(const IAdActionParams&) override {}
    void SendAdShow(const IAdActionParams& params) override { SendVisible(params, true); }
    void SendAdShowFailed(const IAdActionParams&) override {}
    void SendAdNeeded(const IAdActionParams&) override {}
    void SendAdClosed(const IAdActionParams& params) override { SendVisible(params, false); }

private:
    void SendVisible(const IAdActionParams& params, bool isVisible);
};

// The publisher's own product and the second product-analytics service count alike; each has its own adapters.
class HessaryAdMediations final : public AbstractAnalyticsAdMediations {
public:
    using AbstractAnalyticsAdMediations::AbstractAnalyticsAdMediations;
};
class HessaryBannerAds final : public AbstractAnalyticsBannerAdsWithCounters {
public:
    using AbstractAnalyticsBannerAdsWithCounters::AbstractAnalyticsBannerAdsWithCounters;
};
class HessaryInterAds final : public AbstractAnalyticsInterAdsWithCounters {
public:
    using AbstractAnalyticsInterAdsWithCounters::AbstractAnalyticsInterAdsWithCounters;
};
class HessaryRewardedAds final : public AbstractAnalyticsRewardedAdsWithCounters {
public:
    using AbstractAnalyticsRewardedAdsWithCounters::AbstractAnalyticsRewardedAdsWithCounters;
};

class AppMetricaAnalyticsAdMediations final : public AbstractAnalyticsAdMediations {
public:
    using AbstractAnalyticsAdMediations::AbstractAnalyticsAdMediations;
};
class AppMetricaAnalyticsBannerAds final : public AbstractAnalyticsBannerAdsWithCounters {
public:
    using AbstractAnalyticsBannerAdsWithCounters::AbstractAnalyticsBannerAdsWithCounters;
};
class AppMetricaAnalyticsInterAds final : public AbstractAnalyticsInterAdsWithCounters {
public:
    using AbstractAnalyticsInterAdsWithCounters::AbstractAnalyticsInterAdsWithCounters;
};
class AppMetricaAnalyticsRewardedAds final : public AbstractAnalyticsRewardedAdsWithCounters {
public:
    using AbstractAnalyticsRewardedAdsWithCounters::AbstractAnalyticsRewardedAdsWithCounters;
};

// One back end's counting adapters, one for each type of ad.
template <class Banner, class Inter, class Rewarded>
std::unique_ptr<IAnalyticsAds> MakeAnalyticsAdsWithCounters(AdType adType, IAnalytics& analytics,
                                                            IAnalyticsGameService& game) {
    switch (adType) {
    case AdType::Banner: return std::make_unique<Banner>(analytics, game);
    case AdType::Interstitial: return std::make_unique<Inter>(analytics, game);
    default: return std::make_unique<Rewarded>(analytics, game);
    }
}

// For back ends that follow campaigns: revenue, and a few early counts of watched ads.
template <class Constants>
class CampaignAnalyticsAds : public AbstractAnalyticsAds {
public:
    static constexpr int NotifyEvery = 5;

    using AbstractAnalyticsAds::AbstractAnalyticsAds;

    void SendAdFullyWatched(const IAdActionParams& params) override;
};

class AppsFlyerAnalyticsAds : public CampaignAnalyticsAds<AppsFlyerConstants> {
public:
    using CampaignAnalyticsAds::CampaignAnalyticsAds;
    void SendAdImpressionReceived(const IAdActionParams& params) override;
};

class FirebaseAnalyticsAds : public CampaignAnalyticsAds<FirebaseConstants> {
public:
    using CampaignAnalyticsAds::CampaignAnalyticsAds;
    void SendAdImpressionReceived(const IAdActionParams& params) override;
};

} // namespace dravelund::TollwickSDK
