/*
 * Counts the interstitials and rewarded videos watched to the end and passes ad events on to the
 * registered back ends. What happens to an ad goes to the adapters kept for its type, while
 * mediation start-up and bid requests become named events for every client in the mediation list.
 * The counts sit in PlayerPrefs under one key per type, so the static getters need no service
 * object.
 */
#include "services/monetisation/sdk/advertising/ad_analytics.h"

#include "engine/storage/player_prefs.h"
#include "services/monetisation/sdk/core/logger.h"

namespace dravelund::TollwickSDK {

namespace {

// Null for a type that is not counted.
const char* CounterKey(AdType adType) {
    if (adType == AdType::RewardedVideo) return "Tollwick.RewardedVideoCount";
    return adType == AdType::Interstitial ? "Tollwick.InterstitialVideoCount" : nullptr;
}

} // namespace

const char* AdTypeWord(AdType adType) {
    switch (adType) {
    case AdType::RewardedVideo: return "reward";
    case AdType::Interstitial: return "inter";
    case AdType::Banner: return "banner";
    default: return "unknown";
    }
}

int AnalyticsAdsService::GetFullViewsCount(AdType adType) {
    if (const char* key = CounterKey(adType)) return PlayerPrefs::GetInt(key);
    LogError("Counting full AdType({0}) views not implemented", adType);
    return 0;
}

void AnalyticsAdsService::Send(const AdActionParams& params) {
    // Counts before the adapters are called, because CampaignAnalyticsAds reads the new total
    // while it handles this same action.
    if (const char* key = CounterKey(params.Type); key && params.Action == AdAction::FullyWatch)
        PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + 1);
    _analyticsAdsByAdType[params.Type].Call(&IAnalyticsAds::Send, params);
}

void AnalyticsAdsService::SendMediationInit(const std::string& mediationName, const std::string& version) const {
    SendToMediations("med_sdk_init", {{"med", mediationName}, {"ver", version}});
}

void AnalyticsAdsService::SendMediationInitResult(const std::string& mediationName, bool success) const {
    SendToMediations(success ? "med_sdk_init_success" : "med_sdk_init_error", {{"med", mediationName}});
}

void AnalyticsAdsService::SendCustomAdapterAdRequest(const CustomAdapterRequestAdData& request) const {
    using enum CustomAdapterRequestAdData::Steps;
    // Indexed by Step, so the order must match the enum's. A failed bid for an interstitial
    // becomes custom_ad_inter_response_error.
    static constexpr const char* names[] = {"custom_ad_{0}_request", "custom_ad_{0}_response",
                                            "custom_ad_{0}_response_error", "custom_ad_{0}_response_timeout"};
    AnalyticsProperties properties{{"med", request.Mediation}, {"adapter", request.Adapter}};
    // A starting request has no duration to report, and Time defaults to -1.
    if (request.Step != Start) properties["time"] = ToText(request.Time, "0.000");
    if (request.Step == Fail) {
        properties["errcode"] = request.Error.Code;
        properties["errtext"] = request.Error.Message;
    }
    // Copied last, so the request's own data wins over a property of the same name set above.
    for (const auto& [key, value] : request.Data)
        properties[key] = value;
    SendToMediations(Format(names[static_cast<int>(request.Step)], AdTypeWord(request.Type)), properties);
}

void AnalyticsAdsService::SendToMediations(const std::string& eventName, const AnalyticsProperties& properties) const {
    for (IAnalytics* analytics : _analyticsAdMediations)
        analytics->SendEvent(eventName, properties);
}

} // namespace dravelund::TollwickSDK
