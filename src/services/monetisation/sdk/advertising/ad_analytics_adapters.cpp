/*
 * Turns ad actions into the events and revenue reports that each back end expects.
 * AnalyticsAdsWithCounters sorts actions by kind and by ad type, then sends them through Emit,
 * which builds the event name; its number and retry count tie together the events of one ad.
 * CampaignAnalyticsAds handles just impressions and full views, and leaves the form of a revenue
 * report to its subclasses. It relies on AnalyticsAdsService having counted a view before passing
 * it on.
 */
#include "services/monetisation/sdk/advertising/ad_analytics_adapters.h"

#include "backends/analytics/analytics_clients.h"
#include "services/monetisation/sdk/analytics/game_analytics.h"
#include "services/monetisation/sdk/core/logger.h"

namespace dravelund::TollwickSDK {

namespace {

// Revenue is passed on as it arrives, with no conversion, so it has to be in this currency
// already.
constexpr const char* Currency = "USD";

double AdNeededEventDelaySeconds(AdType adType) {
    return adType == AdType::Interstitial ? 15 : 60;
}

// An unknown name is logged but still gets 12, the code Editor has, so its revenue is reported all
// the same.
int MediationCode(const std::string& name) {
    if (name == "IronSource") return 2;
    if (name == "AppLovin") return 3;
    if (name != "Editor") LogError("Not supported mediation: {0}.", name);
    return 12;
}

} // namespace

AnalyticsAdsWithCounters::AnalyticsAdsWithCounters(IAnalytics& analytics, AnalyticsGameService& game)
    : _analytics(analytics) {
    // Once the game service raises this event, the next need for an ad is sent even if it repeats
    // the last one.
    game.OnAnyEventSent.Subscribe(this, [this] { _lastAdNeededLogByMediation.clear(); });
}

void AnalyticsAdsWithCounters::Send(const AdActionParams& params) {
    switch (params.Action) {
    case AdAction::Respond: return SendResponse(params);
    case AdAction::Click: return SendShowing("click", params);
    case AdAction::Impression: return SendImpression(params);
    default: return params.Type == AdType::Banner ? SendBanner(params) : SendFullScreen(params);
    }
}

void AnalyticsAdsWithCounters::SendFullScreen(const AdActionParams& params) {
    switch (params.Action) {
    case AdAction::Requested: return Emit("request", params, {{"num", _number}, {"retry", _retry}});
    case AdAction::Needed: return SendNeeded(params);
    case AdAction::TryShow: return SendShowing("try_show", params);
    case AdAction::Opened:
        // A failed show keeps the ad's number; only Closed moves a full-screen ad on to the next.
        if (params.Succeeded()) return SendShowing("show", params);
        return Emit("show_error", params,
                    {{"num", _number},
                     {"placement", params.Placement},
                     {"errcode", params.Error.Code},
                     {"errtext", params.Error.Message},
                     {"creative_id", params.CreativeId}});
    case AdAction::FullyWatch:
        if (params.Type == AdType::RewardedVideo) SendShowing("full", params);
        return;
    // The close event must carry the old number, so the counters move after it.
    case AdAction::Closed: SendShowing("close", params); return BeginNextAd();
    default: return;
    }
}

void AnalyticsAdsWithCounters::SendBanner(const AdActionParams& params) {
    // A failed opening sends nothing for a banner.
    const bool isShown = params.Action == AdAction::Opened && params.Succeeded();
    if (params.Action == AdAction::Requested)
        Emit("request", params, {});
    else if (isShown || params.Action == AdAction::Closed)
        Emit("visible", params, {{"visible", isShown ? "on" : "off"}, {"placement", params.Placement}});
}

void AnalyticsAdsWithCounters::SendResponse(const AdActionParams& params) {
    if (params.Succeeded()) {
        Emit("response", params,
             {{"num", _number},
              {"retry", _retry},
              {"ad_network", params.AdNetworkName},
              {"creative_id", params.CreativeId}});
        // A banner moves on as soon as it loads, while a full-screen ad keeps its number until it
        // closes.
        if (params.Type == AdType::Banner) BeginNextAd();
    } else if (params.ActionResultType == AdActionResultType::Error) {
        Emit("response_error", params,
             {{"num", _number}, {"retry", _retry}, {"errcode", params.Error.Code}, {"errtext", params.Error.Message}});
        // Raised after sending: two failures go out with retry 0 and 1, and the load that then
        // succeeds carries 2.
        ++_retry;
    }
}

void AnalyticsAdsWithCounters::SendNeeded(const AdActionParams& params) {
    // Any result but NotAvailable counts as cached.
    const AdNeededEventLog now{DateTime::Now(), params.ActionResultType != AdActionResultType::NotAvailable};
    const auto [entry, isFirst] =
        _lastAdNeededLogByMediation.try_emplace({params.MediationName, params.Placement}, now);
    AdNeededEventLog& last = entry->second;
    const bool isRecent = (now.TimeStamp - last.TimeStamp).TotalSeconds() <= AdNeededEventDelaySeconds(params.Type);
    // After an interstitial's need is sent as cached at 0 s, a repeat at 10 s is dropped, while a
    // repeat at 16 s, or a change to uncached at any time, is sent. Dropped repeats leave the
    // entry alone, so the delay runs from the last event sent.
    if (!isFirst && isRecent && last.IsAdCached == now.IsAdCached) return;
    last = now;
    Emit("needed", params, {{"num", _number}, {"ad_in_cache", int(now.IsAdCached)}, {"placement", params.Placement}});
}

void AnalyticsAdsWithCounters::SendShowing(const char* stage, const AdActionParams& params) {
    Emit(stage, params, {{"num", _number}, {"placement", params.Placement}, {"creative_id", params.CreativeId}});
}

void AnalyticsAdsWithCounters::SendImpression(const AdActionParams& params) {
    // A copy, as num and creative_id replace any values the impression brought under those names.
    AnalyticsProperties added = params.ImpressionParameters;
    added["num"] = _number;
    added["creative_id"] = params.CreativeId;
    Emit("ilrd", params, added);
}

void AnalyticsAdsWithCounters::Emit(const char* stage, const AdActionParams& params, const AnalyticsProperties& added) {
    AnalyticsProperties properties{{"med", params.MediationName}};
    for (const auto& [key, value] : added)
        properties[key] = value;
    _analytics.SendEvent(Format("ad_{0}_{1}", AdTypeWord(params.Type), stage), properties);
}

void AnalyticsAdsWithCounters::BeginNextAd() {
    _retry = 0;
    ++_number;
}

void CampaignAnalyticsAds::Send(const AdActionParams& params) {
    if (params.Action == AdAction::Impression) SendRevenue(params);
    if (params.Action != AdAction::FullyWatch) return;
    const bool isRewarded = params.Type == AdType::RewardedVideo;
    if (!isRewarded && params.Type != AdType::Interstitial)
        return LogWarning("{0}: Not supported AdType ({1})", TypeName(typeid(*this)), params.Type);
    const int count = AnalyticsAdsService::GetFullViewsCount(params.Type);
    // With the present limits, rewarded videos report at 5 and 10, interstitials at 5, 10 and 15,
    // so the fifth rewarded view sends af_ad_reward5.
    if (count % NotifyEvery == 0 && count <= (isRewarded ? MaxRewardedVideosCount : MaxInterstitialsCount))
        _analytics.SendEvent((isRewarded ? "af_ad_reward" : "af_ad_interstitial") + ToText(count));
}

void AppsFlyerAnalyticsAds::SendRevenue(const AdActionParams& params) {
    Attribution().LogAdRevenue(params.AdNetworkName, MediationCode(params.MediationName), params.Revenue, Currency);
    LogInfo("AppsFlyer (Revenue SDK Connector): Mediation: {0}, AdNetwork: {1}, Revenue: {2}", params.MediationName,
            params.AdNetworkName, params.Revenue);
}

void FirebaseAnalyticsAds::SendRevenue(const AdActionParams& params) {
    // Types other than banner and interstitial all go out as video.
    const char* unit = params.Type == AdType::Banner         ? "banner"
                       : params.Type == AdType::Interstitial ? "interstitial"
                                                             : "video";
    for (const char* eventName : {"ad_impression", "custom_ad_impression"})
        _analytics.SendEvent(eventName, {{"ad_platform", params.MediationName},
                                         {"ad_source", params.AdNetworkName},
                                         {"ad_unit_name", unit},
                                         {"ad_format", params.AdFormatName},
                                         {"currency", Currency},
                                         {"value", params.Revenue}});
}

} // namespace dravelund::TollwickSDK
