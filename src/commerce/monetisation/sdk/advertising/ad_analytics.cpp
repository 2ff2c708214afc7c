/*
 * Takes each stage of an ad, a mediation's start or a bid request and passes it to the registered
 * adapters. Ad stages are routed by the type in their record, while mediation and bid events go to
 * every mediation adapter. Full views of rewarded ads and interstitials are also counted in
 * PlayerPrefs, before the adapters hear of them. The abstract mediation adapter turns what it
 * receives into named events with properties and hands them to its analytics back end.
 */
#include "commerce/monetisation/sdk/advertising/ad_analytics.h"

#include "commerce/monetisation/sdk/core/logger.h"
#include "engine/storage/player_prefs.h"

namespace dravelund::TollwickSDK {

namespace {

namespace Parameters = AdAnalyticsEvents::Parameters;

// Null for a type that is not counted.
const char* CounterKey(AdType adType) {
    // These keys name stored counts: renaming one makes the count start again from nothing on
    // existing installs.
    if (adType == AdType::RewardedVideo) return "Tollwick.RewardedVideoCount";
    // Banners and None end up here as null, so callers that take any type must test the key before
    // using it.
    return adType == AdType::Interstitial ? "Tollwick.InterstitialVideoCount" : nullptr;
}

} // namespace

// Becomes part of event names through SendCustomAdapterEvent, so changing a word renames the
// events that reach the back end.
const char* AdTypeWord(AdType adType) {
    switch (adType) {
    case AdType::RewardedVideo: return "reward";
    case AdType::Interstitial: return "inter";
    case AdType::Banner: return "banner";
    default: return "unknown";
    }
}

void AbstractAnalyticsAdMediations::SendMediationInit(const std::string& mediationName, const std::string& version) {
    _analytics.SendEvent("med_sdk_init", {{Parameters::Mediation, mediationName}, {Parameters::Version, version}});
}

void AbstractAnalyticsAdMediations::SendMediationInitSuccess(const std::string& mediationName) {
    _analytics.SendEvent("med_sdk_init_success", {{Parameters::Mediation, mediationName}});
}

void AbstractAnalyticsAdMediations::SendMediationInitFail(const std::string& mediationName) {
    _analytics.SendEvent("med_sdk_init_error", {{Parameters::Mediation, mediationName}});
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& request) {
    // No time is sent, since the request's time is still -1 at this step.
    SendCustomAdapterEvent("custom_ad_{0}_request", request, false);
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestSuccess(const ICustomAdapterRequestAdData& request) {
    SendCustomAdapterEvent("custom_ad_{0}_response", request, true);
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& request) {
    // The one step that sends both time and error: a rewarded request that fails goes out as
    // "custom_ad_reward_response_error".
    SendCustomAdapterEvent("custom_ad_{0}_response_error", request, true, true);
}

void AbstractAnalyticsAdMediations::SendCustomAdapterAdRequestTimeout(const ICustomAdapterRequestAdData& request) {
    // A time-out has its own event name and carries no error properties, only how long the request
    // waited.
    SendCustomAdapterEvent("custom_ad_{0}_response_timeout", request, true);
}

void AbstractAnalyticsAdMediations::SendCustomAdapterEvent(const char* name, const ICustomAdapterRequestAdData& request,
                                                           bool hasTime, bool hasError) {
    AnalyticsProperties properties{{Parameters::Mediation, request.Mediation()},
                                   {Parameters::Adapter, request.Adapter()}};
    // Sent as text, not as a number, so the back end receives it already formatted.
    if (hasTime) properties[Parameters::Time] = ToText(request.Time(), "0.000");
    if (hasError) {
        properties[Parameters::ErrorCode] = request.ErrorCode();
        properties[Parameters::ErrorMessage] = request.ErrorMessage();
    }
    // Copied last, so an entry of the request's own data replaces a property of the same key set
    // above. This is how the "type" from SetSubType gets into the event.
    for (const auto& [key, value] : request.Data())
        properties[key] = value;
    _analytics.SendEvent(Format(name, AdTypeWord(request.Type())), properties);
}

int AnalyticsAdsService::InterstitialWatchedCount() {
    // The key can't be null here, because the type is fixed to one that is counted.
    return PlayerPrefs::GetInt(CounterKey(AdType::Interstitial));
}

int AnalyticsAdsService::RewardedVideoWatchedCount() {
    return PlayerPrefs::GetInt(CounterKey(AdType::RewardedVideo));
}

int AnalyticsAdsService::GetFullViewsCount(AdType adType) const {
    // Reads the same key that SendAdFullyWatched raises, so an adapter told of a full view finds
    // that view already in the count.
    if (const char* key = CounterKey(adType)) return PlayerPrefs::GetInt(key);
    LogError("Counting full AdType({0}) views not implemented", adType);
    return 0;
}

void AnalyticsAdsService::AddAnalyticsAdMediations(std::unique_ptr<AbstractAnalyticsAdMediations> adapter) {
    // The plain pointer has to be taken before the move, which leaves adapter null. Both lists
    // refer to the same object: the other one owns it, and growing that vector moves the owners
    // but not the object, so this pointer stays valid.
    _analyticsAdMediationsWithCustomAdapters.push_back(adapter.get());
    _analyticsAdMediations.push_back(std::move(adapter));
}

void AnalyticsAdsService::SendAdRequested(const IAdActionParams& params) {
    ToAds(params, &IAnalyticsAds::SendAdRequested);
}

void AnalyticsAdsService::SendAdLoaded(const IAdActionParams& params) {
    ToAds(params, &IAnalyticsAds::SendAdLoaded);
}

void AnalyticsAdsService::SendAdLoadFailed(const IAdActionParams& params) {
    ToAds(params, &IAnalyticsAds::SendAdLoadFailed);
}

void AnalyticsAdsService::SendAdTryShow(const IAdActionParams& params) {
    ToAds(params, &IAnalyticsAds::SendAdTryShow);
}

void AnalyticsAdsService::SendAdShow(const IAdActionParams& params) {
    ToAds(params, &IAnalyticsAds::SendAdShow);
}

void AnalyticsAdsService::SendAdShowFailed(const IAdActionParams& params) {
    ToAds(params, &IAnalyticsAds::SendAdShowFailed);
}

void AnalyticsAdsService::SendAdNeeded(const IAdActionParams& params) {
    ToAds(params, &IAnalyticsAds::SendAdNeeded);
}

void AnalyticsAdsService::SendAdFullyWatched(const IAdActionParams& params) {
    // Counting comes before the adapters are called because CampaignAnalyticsAds reads the total
    // while handling this event. With 4 stored, the fifth view writes 5 and the adapters then see
    // 5. The count goes up even when no adapter is registered for the type; a banner has no key
    // and is passed on uncounted.
    if (const char* key = CounterKey(params.Type())) PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + 1);
    ToAds(params, &IAnalyticsAds::SendAdFullyWatched);
}

void AnalyticsAdsService::SendAdClosed(const IAdActionParams& params) {
    ToAds(params, &IAnalyticsAds::SendAdClosed);
}

void AnalyticsAdsService::SendAdClicked(const IAdActionParams& params) {
    ToAds(params, &IAnalyticsAds::SendAdClicked);
}

void AnalyticsAdsService::SendAdImpressionReceived(const IAdActionParams& params) {
    ToAds(params, &IAnalyticsAds::SendAdImpressionReceived);
}

// The member pointer names the stage, so the lookup by type is written once for all the stages
// above.
void AnalyticsAdsService::ToAds(const IAdActionParams& params,
                                void (IAnalyticsAds::*operation)(const IAdActionParams&)) const {
    // A lookup with find, since operator[] would add an entry for an unknown type and can't be
    // used in a const method. A type without adapters is dropped silently.
    if (const auto found = _analyticsAdsByAdType.find(params.Type()); found != _analyticsAdsByAdType.end())
        found->second.Call(operation, params);
}

void AnalyticsAdsService::SendMediationInit(const std::string& mediationName, const std::string& version) {
    for (const auto& adapter : _analyticsAdMediations)
        adapter->SendMediationInit(mediationName, version);
}

void AnalyticsAdsService::SendMediationInitSuccess(const std::string& mediationName) {
    for (const auto& adapter : _analyticsAdMediations)
        adapter->SendMediationInitSuccess(mediationName);
}

void AnalyticsAdsService::SendMediationInitFail(const std::string& mediationName) {
    for (const auto& adapter : _analyticsAdMediations)
        adapter->SendMediationInitFail(mediationName);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestStart(const ICustomAdapterRequestAdData& request) {
    // Goes to all mediation adapters, whatever the ad type of the request; the type only shows in
    // the event name.
    for (auto* adapter : _analyticsAdMediationsWithCustomAdapters)
        adapter->SendCustomAdapterAdRequestStart(request);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestSuccess(const ICustomAdapterRequestAdData& request) {
    for (auto* adapter : _analyticsAdMediationsWithCustomAdapters)
        adapter->SendCustomAdapterAdRequestSuccess(request);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestFail(const ICustomAdapterRequestAdData& request) {
    for (auto* adapter : _analyticsAdMediationsWithCustomAdapters)
        adapter->SendCustomAdapterAdRequestFail(request);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestTimeout(const ICustomAdapterRequestAdData& request) {
    for (auto* adapter : _analyticsAdMediationsWithCustomAdapters)
        adapter->SendCustomAdapterAdRequestTimeout(request);
}

// Implemented on the interface: the calls below are virtual and land in the concrete service, so
// callers need just this one entry point.
void IAnalyticsAdsService::SendCustomAdapterAdRequest(const CustomAdapterRequestAdData& request) {
    using enum CustomAdapterRequestAdData::Steps;
    // There is no default case, so a step added to the enum needs its own line here or its
    // requests go unreported.
    switch (request.Step()) {
    case Start: return SendCustomAdapterAdRequestStart(request);
    case Success: return SendCustomAdapterAdRequestSuccess(request);
    case Fail: return SendCustomAdapterAdRequestFail(request);
    case Timeout: return SendCustomAdapterAdRequestTimeout(request);
    }
}

} // namespace dravelund::TollwickSDK
