#pragma once

#include "commerce/monetisation/sdk/advertising/ad_action_params.h"
#include "commerce/monetisation/sdk/analytics/i_analytics.h"

namespace dravelund::TollwickSDK {

// The keys of the properties that ad events carry.
namespace AdAnalyticsEvents::Parameters {
inline constexpr const char* Mediation = "med";
inline constexpr const char* Adapter = "adapter";
inline constexpr const char* Time = "time";
inline constexpr const char* Version = "ver";
inline constexpr const char* Number = "num";
inline constexpr const char* Retry = "retry";
inline constexpr const char* ErrorCode = "errcode";
inline constexpr const char* ErrorMessage = "errtext";
inline constexpr const char* Visible = "visible";
inline constexpr const char* IsAdCached = "ad_in_cache";
inline constexpr const char* Placement = "placement";
inline constexpr const char* AdNetwork = "ad_network";
inline constexpr const char* CreativeId = "creative_id";
} // namespace AdAnalyticsEvents::Parameters

// Turns the stages of one type of ad into one back end's events.
class IAnalyticsAds : public Owner {
public:
    virtual void SendAdRequested(const IAdActionParams& params) = 0;
    virtual void SendAdLoaded(const IAdActionParams& params) = 0;
    virtual void SendAdLoadFailed(const IAdActionParams& params) = 0;
    virtual void SendAdTryShow(const IAdActionParams& params) = 0;
    virtual void SendAdShow(const IAdActionParams& params) = 0;
    virtual void SendAdShowFailed(const IAdActionParams& params) = 0;
    virtual void SendAdNeeded(const IAdActionParams& params) = 0;
    virtual void SendAdFullyWatched(const IAdActionParams& params) = 0;
    virtual void SendAdClosed(const IAdActionParams& params) = 0;
    virtual void SendAdClicked(const IAdActionParams& params) = 0;
    virtual void SendAdImpressionReceived(const IAdActionParams& params) = 0;
};

// What the ad analytics read of a bid request's step.
class ICustomAdapterRequestAdData {
public:
    virtual ~ICustomAdapterRequestAdData() = default;

    virtual const std::string& Mediation() const = 0;
    virtual const std::string& Adapter() const = 0;
    virtual AdType Type() const = 0;
    // Seconds since the request started; -1 for its start.
    virtual float Time() const = 0;
    virtual int ErrorCode() const = 0;
    virtual const std::string& ErrorMessage() const = 0;
    virtual const AnalyticsProperties& Data() const = 0;
};

// A step of a bid request.
class CustomAdapterRequestAdData final : public ICustomAdapterRequestAdData {
public:
    enum class Steps { Start, Success, Fail, Timeout };

    CustomAdapterRequestAdData(std::string mediation, std::string adapter, AdType type)
        : _mediation(std::move(mediation)), _adapter(std::move(adapter)), _type(type) {}

    const std::string& Mediation() const override { return _mediation; }
    const std::string& Adapter() const override { return _adapter; }
    AdType Type() const override { return _type; }
    float Time() const override { return _time; }
    int ErrorCode() const override { return _error.Code; }
    const std::string& ErrorMessage() const override { return _error.Message; }
    const AnalyticsProperties& Data() const override { return _data; }
    Steps Step() const { return _step; }

    // The request's sub-type, for a kind that asks in more than one way.
    void SetSubType(const std::string& subType) { _data["type"] = subType; }
    // An answer, an error or a time-out, this long after the start.
    void Finish(Steps step, float time, AdError error = {}) {
        _step = step;
        _time = time;
        _error = std::move(error);
    }

private:
    Steps _step = Steps::Start;
    std::string _mediation, _adapter;
    AdType _type = AdType::None;
    float _time = -1;
    AdError _error;
    AnalyticsProperties _data;
};

class IAnalyticsAdMediations {
public:
    virtual ~IAnalyticsAdMediations() = default;

    virtual void SendMediationInit(const std::string& mediationName, const std::string& version) = 0;
    virtual void SendMediationInitSuccess(const std::string& mediationName) = 0;
    virtual void SendMediationInitFail(const std::string& mediationName) = 0;
};

class IAnalyticsAdMediationsWithCustomAdapters {
public:
    virtual ~IAnalyticsAdMediationsWithCustomAdapters() = default;

    virtual void SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& request) = 0;
    virtual void SendCustomAdapterAdRequestSuccess(const ICustomAdapterRequestAdData& request) = 0;
    virtual void SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& request) = 0;
    virtual void SendCustomAdapterAdRequestTimeout(const ICustomAdapterRequestAdData& request) = 0;
};

// The mediations' start and the bids, as one back end's events.
class AbstractAnalyticsAdMediations : public IAnalyticsAdMediations, public IAnalyticsAdMediationsWithCustomAdapters {
public:
    explicit AbstractAnalyticsAdMediations(IAnalytics& analytics) : _analytics(analytics) {}

    void SendMediationInit(const std::string& mediationName, const std::string& version) override;
    void SendMediationInitSuccess(const std::string& mediationName) override;
    void SendMediationInitFail(const std::string& mediationName) override;
    void SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestSuccess(const ICustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestTimeout(const ICustomAdapterRequestAdData& request) override;

private:
    // The name is a template with the ad type's word in place of {0}. The start has no time yet, and only a failure
    // has an error.
    void SendCustomAdapterEvent(const char* name, const ICustomAdapterRequestAdData& request, bool hasTime,
                                bool hasError = false);

    IAnalytics& _analytics;
};

// Where the back ends register their adapters, and what the service counts.
class IAnalyticsAdsService : public IAnalyticsAds,
                             public IAnalyticsAdMediations,
                             public IAnalyticsAdMediationsWithCustomAdapters {
public:
    virtual void AddAnalyticsAds(std::unique_ptr<IAnalyticsAds> adapter, AdType adType) = 0;
    virtual void AddAnalyticsAdMediations(std::unique_ptr<AbstractAnalyticsAdMediations> adapter) = 0;
    // Over the life of the install; 0 for a type that is not counted.
    virtual int GetFullViewsCount(AdType adType) const = 0;

    // To the operation for the request's step.
    void SendCustomAdapterAdRequest(const CustomAdapterRequestAdData& request);
};

// Sends nothing: a back end overrides the stages it wants.
class AbstractAnalyticsAds : public IAnalyticsAds {
public:
    AbstractAnalyticsAds(IAnalyticsAdsService& analyticsAdsService, IAnalytics& analytics)
        : _analyticsAdsService(analyticsAdsService), _analytics(analytics) {}

    void SendAdRequested(const IAdActionParams&) override {}
    void SendAdLoaded(const IAdActionParams&) override {}
    void SendAdLoadFailed(const IAdActionParams&) override {}
    void SendAdTryShow(const IAdActionParams&) override {}
    void SendAdShow(const IAdActionParams&) override {}
    void SendAdShowFailed(const IAdActionParams&) override {}
    void SendAdNeeded(const IAdActionParams&) override {}
    void SendAdFullyWatched(const IAdActionParams&) override {}
    void SendAdClosed(const IAdActionParams&) override {}
    void SendAdClicked(const IAdActionParams&) override {}
    void SendAdImpressionReceived(const IAdActionParams&) override {}

protected:
    IAnalyticsAdsService& _analyticsAdsService;
    IAnalytics& _analytics;
};

// Passes what happens to ads, mediations and bids to the back ends, and counts the ads that are watched to the end.
// Each stage of an ad goes to the adapters of the record's type.
class AnalyticsAdsService : public IAnalyticsAdsService {
public:
    // Over the life of the install.
    static int InterstitialWatchedCount();
    static int RewardedVideoWatchedCount();
    int GetFullViewsCount(AdType adType) const override;

    void AddAnalyticsAds(std::unique_ptr<IAnalyticsAds> adapter, AdType adType) override {
        _analyticsAdsByAdType[adType].Add(std::move(adapter));
    }
    void AddAnalyticsAdMediations(std::unique_ptr<AbstractAnalyticsAdMediations> adapter) override;

    void SendAdRequested(const IAdActionParams& params) override;
    void SendAdLoaded(const IAdActionParams& params) override;
    void SendAdLoadFailed(const IAdActionParams& params) override;
    void SendAdTryShow(const IAdActionParams& params) override;
    void SendAdShow(const IAdActionParams& params) override;
    void SendAdShowFailed(const IAdActionParams& params) override;
    void SendAdNeeded(const IAdActionParams& params) override;
    // Counts the view first.
    void SendAdFullyWatched(const IAdActionParams& params) override;
    void SendAdClosed(const IAdActionParams& params) override;
    void SendAdClicked(const IAdActionParams& params) override;
    void SendAdImpressionReceived(const IAdActionParams& params) override;

    void SendMediationInit(const std::string& mediationName, const std::string& version) override;
    void SendMediationInitSuccess(const std::string& mediationName) override;
    void SendMediationInitFail(const std::string& mediationName) override;
    void SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestSuccess(const ICustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& request) override;
    void SendCustomAdapterAdRequestTimeout(const ICustomAdapterRequestAdData& request) override;

private:
    void ToAds(const IAdActionParams& params, void (IAnalyticsAds::*operation)(const IAdActionParams&)) const;

    std::map<AdType, Adapters<IAnalyticsAds>> _analyticsAdsByAdType;
    std::vector<std::unique_ptr<AbstractAnalyticsAdMediations>> _analyticsAdMediations;
    std::vector<IAnalyticsAdMediationsWithCustomAdapters*> _analyticsAdMediationsWithCustomAdapters;
};

// As event names spell it.
const char* AdTypeWord(AdType adType);

} // namespace dravelund::TollwickSDK
