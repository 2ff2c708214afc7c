/*
 * Builds the events each back end receives for the stages of an ad. The adapters with counters
 * stamp their events with Number, the ad's place in the sequence, and Retry, its failed loads so
 * far, so that events of one ad can be matched. Those counters move only after the event in hand
 * has been sent. Campaign adapters instead report milestones from the stored count of full views,
 * and the AppsFlyer and Firebase ones pass on the revenue of an impression.
 */
#include "commerce/monetisation/sdk/advertising/ad_analytics_adapters.h"

#include "backends/analytics/analytics_clients.h"
#include "commerce/monetisation/sdk/analytics/game_analytics.h"
#include "commerce/monetisation/sdk/core/logger.h"

namespace dravelund::TollwickSDK {

namespace {

namespace Parameters = AdAnalyticsEvents::Parameters;

constexpr const char* Currency = "USD";

// The codes are what LogAdRevenue receives as the mediation.
int MediationCode(const std::string& name) {
    if (name == "IronSource") return 2;
    if (name == "AppLovin") return 3;
    // An unknown name is logged but still gets a code, the same one as "Editor", so the revenue is
    // reported all the same.
    if (name != "Editor") LogError("Not supported mediation: {0}.", name);
    return 12;
}

} // namespace

AbstractAnalyticsAdsWithCounters::AbstractAnalyticsAdsWithCounters(IAnalytics& analytics, IAnalyticsGameService& game)
    : _analytics(analytics) {
    // Any event from the game service forgets the needs already reported, so the next SendAdNeeded
    // is sent even if it repeats the last one within the delay.
    game.OnAnyEventSent.Subscribe(this, [this] { _lastAdNeededLogByMediation.clear(); });
}

AnalyticsProperties AbstractAnalyticsAdsWithCounters::CreateParameters(const IAdActionParams& params,
                                                                       bool includeImpressionData) {
    AnalyticsProperties properties{{Parameters::Mediation, params.MediationName()}};
    // Impression data goes in after the mediation and before whatever the caller adds, so on equal
    // keys the caller's value wins.
    if (includeImpressionData)
        for (const auto& [key, value] : params.GetImpressionParameters())
            properties[key] = value;
    return properties;
}

void AbstractAnalyticsAdsWithCounters::Send(const AdEventNames& names, const IAdActionParams& params,
                                            AnalyticsProperties properties) {
    // A type for which the set has no name sends nothing; this is how a stage is left out for one
    // type of ad.
    if (const char* name = names.For(params.Type())) _analytics.SendEvent(name, properties);
}

void AbstractAnalyticsAdsWithCounters::SendShowing(const AdEventNames& names, const IAdActionParams& params) {
    AnalyticsProperties properties = CreateParameters(params);
    properties[Parameters::Number] = Number;
    properties[Parameters::Placement] = params.Placement();
    properties[Parameters::CreativeId] = params.CreativeId();
    Send(names, params, std::move(properties));
}

void AbstractAnalyticsAdsWithCounters::SendAdRequested(const IAdActionParams& params) {
    AnalyticsProperties properties = CreateParameters(params);
    properties[Parameters::Number] = Number;
    // Retry tells a repeated request from a first one: 0 after BeginNextAd, 1 after one failed
    // load, 2 after two.
    properties[Parameters::Retry] = Retry;
    Send(AdAnalyticsEvents::Request, params, std::move(properties));
}

void AbstractAnalyticsAdsWithCounters::SendAdLoaded(const IAdActionParams& params) {
    AnalyticsProperties properties = CreateParameters(params);
    properties[Parameters::Number] = Number;
    properties[Parameters::Retry] = Retry;
    properties[Parameters::AdNetwork] = params.AdNetworkName();
    properties[Parameters::CreativeId] = params.CreativeId();
    Send(AdAnalyticsEvents::Response, params, std::move(properties));
}

void AbstractAnalyticsAdsWithCounters::SendAdLoadFailed(const IAdActionParams& params) {
    AnalyticsProperties properties = CreateParameters(params);
    properties[Parameters::Number] = Number;
    properties[Parameters::Retry] = Retry;
    properties[Parameters::ErrorCode] = params.ErrorCode();
    properties[Parameters::ErrorMessage] = params.ErrorMessage();
    Send(AdAnalyticsEvents::ResponseError, params, std::move(properties));
    // Raised after sending, so the failure carries the same retry number as its request, and the
    // next request gets the higher one.
    ++Retry;
}

void AbstractAnalyticsAdsWithCounters::SendAdShowFailed(const IAdActionParams& params) {
    AnalyticsProperties properties = CreateParameters(params);
    properties[Parameters::Number] = Number;
    properties[Parameters::Placement] = params.Placement();
    properties[Parameters::ErrorCode] = params.ErrorCode();
    properties[Parameters::ErrorMessage] = params.ErrorMessage();
    properties[Parameters::CreativeId] = params.CreativeId();
    Send(AdAnalyticsEvents::ShowError, params, std::move(properties));
}

void AbstractAnalyticsAdsWithCounters::SendAdNeeded(const IAdActionParams& params) {
    // Any result other than NotAvailable counts as an ad being in the cache.
    const AdNeededEventLog now{DateTime::Now(), params.ActionResultType() != AdActionResultType::NotAvailable};
    // Needs are remembered per mediation and placement, so one placement doesn't silence another.
    // For a new pair the entry is inserted equal to now, and isFirst keeps it from being taken for
    // a repeat of itself.
    const auto [entry, isFirst] =
        _lastAdNeededLogByMediation.try_emplace({params.MediationName(), params.Placement()}, now);
    AdNeededEventLog& last = entry->second;
    const bool isRecent = (now.TimeStamp - last.TimeStamp).TotalSeconds() <= AdNeededEventDelaySeconds();
    // Drops a repeat within the delay unless the cache state has changed. The stored time isn't
    // touched here, so the delay runs from the last event sent: with a delay of 10 seconds, needs
    // at 0, 6 and 12 send the first and the third.
    if (!isFirst && isRecent && last.IsAdCached == now.IsAdCached) return;
    last = now;
    AnalyticsProperties properties = CreateParameters(params);
    properties[Parameters::Number] = Number;
    // Sent as 1 or 0.
    properties[Parameters::IsAdCached] = int(now.IsAdCached);
    properties[Parameters::Placement] = params.Placement();
    Send(AdAnalyticsEvents::Needed, params, std::move(properties));
}

void AbstractAnalyticsAdsWithCounters::SendAdClosed(const IAdActionParams& params) {
    // Must come before BeginNextAd, or the close would carry the number of the following ad.
    SendShowing(AdAnalyticsEvents::Close, params);
    BeginNextAd();
}

void AbstractAnalyticsAdsWithCounters::SendAdImpressionReceived(const IAdActionParams& params) {
    // The one event here that asks for the impression data.
    AnalyticsProperties properties = CreateParameters(params, true);
    properties[Parameters::Number] = Number;
    properties[Parameters::CreativeId] = params.CreativeId();
    Send(AdAnalyticsEvents::Impression, params, std::move(properties));
}

// Both counters change together, so a new number starts with no retries.
void AbstractAnalyticsAdsWithCounters::BeginNextAd() {
    Retry = 0;
    ++Number;
}

void AbstractAnalyticsBannerAdsWithCounters::SendAdLoaded(const IAdActionParams& params) {
    // The qualified call runs the base version, not this override again. The response goes out
    // with the current number, and only then does the count move on: for a banner a load is
    // enough, without waiting for a close.
    AbstractAnalyticsAdsWithCounters::SendAdLoaded(params);
    BeginNextAd();
}

void AbstractAnalyticsBannerAdsWithCounters::SendVisible(const IAdActionParams& params, bool isVisible) {
    AnalyticsProperties properties = CreateParameters(params);
    properties[Parameters::Visible] = isVisible ? "on" : "off";
    properties[Parameters::Placement] = params.Placement();
    // Showing and hiding reuse the names of the show and close events; neither changes the
    // counters.
    Send(isVisible ? AdAnalyticsEvents::Show : AdAnalyticsEvents::Close, params, std::move(properties));
}

template <class Constants>
void CampaignAnalyticsAds<Constants>::SendAdFullyWatched(const IAdActionParams& params) {
    const bool isRewarded = params.Type() == AdType::RewardedVideo;
    if (!isRewarded && params.Type() != AdType::Interstitial)
        return LogWarning("{0}: Not supported AdType ({1})", TypeName(typeid(*this)), params.Type());
    // Already includes the view being reported, because AnalyticsAdsService counts before it calls
    // its adapters.
    const int count = _analyticsAdsService.GetFullViewsCount(params.Type());
    const int maxCount = isRewarded ? Constants::MaxRewardedVideosCount : Constants::MaxInterstitialsCount;
    // Sends on every multiple of NotifyEvery up to and including the maximum, then stops for good.
    // If NotifyEvery were 5 and the maximum 20, views 5, 10, 15 and 20 would send. The count is
    // part of the event's name, so each milestone is an event of its own.
    if (count % NotifyEvery == 0 && count <= maxCount)
        _analytics.SendEvent((isRewarded ? Constants::Events::AdReward : Constants::Events::AdInterstitial) +
                             ToText(count));
}

// The template's body is in this source file, so each set of constants used elsewhere has to be
// instantiated here or it won't link.
template class CampaignAnalyticsAds<AppsFlyerConstants>;
template class CampaignAnalyticsAds<FirebaseConstants>;

void AppsFlyerAnalyticsAds::SendAdImpressionReceived(const IAdActionParams& params) {
    // Revenue goes through the attribution client, not through _analytics as the milestones do.
    // The amount is passed unconverted and labelled with Currency.
    Attribution().LogAdRevenue(params.AdNetworkName(), MediationCode(params.MediationName()), params.Revenue(),
                               Currency);
    LogInfo("AppsFlyer (Revenue SDK Connector): Mediation: {0}, AdNetwork: {1}, Revenue: {2}", params.MediationName(),
            params.AdNetworkName(), params.Revenue());
}

// Within this method Parameters means Firebase's own keys and hides the alias at the top of the
// file.
void FirebaseAnalyticsAds::SendAdImpressionReceived(const IAdActionParams& params) {
    using Events = FirebaseConstants::Events;
    using Parameters = FirebaseConstants::Parameters;
    // One impression goes out under two names with the same properties, so a total that adds both
    // events counts its revenue twice.
    for (const char* eventName : {Events::AdImpression, Events::CustomAdImpression})
        _analytics.SendEvent(eventName, {{Parameters::AdPlatform, params.MediationName()},
                                         {Parameters::AdSource, params.AdNetworkName()},
                                         {Parameters::AdUnitName, params.AdTypeName()},
                                         {Parameters::AdFormat, params.AdFormatName()},
                                         {Parameters::Currency, Currency},
                                         {Parameters::Value, params.Revenue()}});
}

} // namespace dravelund::TollwickSDK
