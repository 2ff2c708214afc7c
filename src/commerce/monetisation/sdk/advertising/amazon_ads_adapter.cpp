/*
 * Fetches a header bid for an ad unit and leaves the answer with the mediation as extra parameters
 * of that unit. RequestAd picks the request for the type of ad, each of which runs once and builds
 * a Bid for the common Request. Request starts AwaitAnswer as a separate routine and waits for it
 * with a limit, while the two share the slot the answer is written to. Analytics hears of each
 * request twice, at its start and with its result.
 */
#include "commerce/monetisation/sdk/advertising/amazon_ads_adapter.h"

#include "commerce/monetisation/sdk/advertising/ad_analytics.h"
#include "commerce/monetisation/sdk/core/routine_utility.h"
#include "commerce/monetisation/sdk/core/service_locator.h"

namespace dravelund::TollwickSDK {

namespace {

// An interstitial can use its limit twice, for video and then for static: up to 15 + 15 = 30
// before its request ends.
constexpr double BannerTimeout = 10, FullScreenTimeout = 15;
constexpr Vec2i BannerSize{320, 50}, VideoSize{320, 480};

// Analytics are optional: with no such service bound, the step is dropped and the request goes on.
void Report(const CustomAdapterRequestAdData& step) {
    if (auto* analytics = GetServiceLocator().Resolve<IAnalyticsAdsService>())
        analytics->SendCustomAdapterAdRequest(step);
}

} // namespace

// The app id is needed whatever is enabled, but a slot only counts when its type is on. With just
// banners enabled, an empty app id and a filled banner slot, the result is the single line
// "Amazon: no app id".
std::vector<std::string> AmazonAdsAdapter::ValidateIntegration() const {
    const Settings& settings = Settings::Instance();
    const AmazonSettings& slots = settings.Amazon();
    std::vector<std::string> problems;
    const auto check = [&](const PlatformSpecificStringSetting& setting, const char* name) {
        if (setting.CurrentPlatformValue().empty()) problems.push_back(Format("Amazon: no {0}", name));
    };
    check(slots.AppId(), "app id");
    const auto isEnabled = [&](AdType type) { return settings.Advertising().IsAdTypeEnabled(type); };
    if (isEnabled(AdType::Banner)) check(slots.BannerSlotId(), "banner slot");
    if (isEnabled(AdType::RewardedVideo)) check(slots.RewardSlotId(), "rewarded slot");
    // Both slots are needed, since RequestInterAd may use one after the other.
    if (isEnabled(AdType::Interstitial)) {
        check(slots.InterVideoSlotId(), "video interstitial slot");
        check(slots.InterStaticSlotId(), "static interstitial slot");
    }
    return problems;
}

void AmazonAdsAdapter::Initialize() {
    // The flag is set before the library is called, so IsInitialized tells that the start was
    // made, while the library's own state goes to the log below.
    if (std::exchange(_isInitialized, true)) return;
    LogInfo("AmazonAdsAdapter: Initializing started.");
    IHeaderBidding& library = HeaderBidding();
    const Settings& settings = Settings::Instance();
    library.Initialize({.AppId = settings.Amazon().AppId().CurrentPlatformValue(),
                        .MediationNetwork = "AppLovin",
                        .RichMediaPolicy = "Custom",
                        .RichMediaVersions = {"1.0", "2.0", "3.0"},
                        .Logging = settings.Logging().IsExternalSdkInfoLogEnabled(),
                        .UseGeoLocation = false});
    LogInfo("{0}{1}{2}", Format("{0}: Amazon is initialized: {1}", AdapterName, library.IsInitialized()),
            Format(", test mode: {0}", library.IsTestMode()),
            Format(", is get location enabled {0}", library.UsesLocation()));
}

// The id is taken by value because the coroutine can outlive the caller's string.
Routine AmazonAdsAdapter::RequestAd(AdType adType, std::string adUnitId) {
    if (adType == AdType::Banner)
        co_await RequestBannerAd(std::move(adUnitId));
    else if (adType == AdType::Interstitial)
        co_await RequestInterAd(std::move(adUnitId));
    else if (adType == AdType::RewardedVideo)
        co_await RequestRewardedAd(std::move(adUnitId));
    else
        LogError("{0}: Unsupported AdType: {1}", AdapterName, adType);
}

Routine AmazonAdsAdapter::RequestBannerAd(std::string adUnitId) {
    // Set before the first wait, so a second call made while the bid is still pending returns at
    // once and does not wait for it. The flag is not cleared after a failure or time-out.
    if (std::exchange(_isBannerRequested, true)) co_return;
    const AmazonSettings& slots = Settings::Instance().Amazon();
    co_await Request({AdType::Banner,
                      std::move(adUnitId),
                      {BidRequest::Kinds::Banner, slots.BannerSlotId().CurrentPlatformValue(), BannerSize},
                      BannerTimeout});
}

Routine AmazonAdsAdapter::RequestRewardedAd(std::string adUnitId) {
    if (std::exchange(_isRewardedRequested, true)) co_return;
    const AmazonSettings& slots = Settings::Instance().Amazon();
    co_await Request({AdType::RewardedVideo,
                      std::move(adUnitId),
                      {BidRequest::Kinds::Video, slots.RewardSlotId().CurrentPlatformValue(), VideoSize},
                      FullScreenTimeout});
}

// A static interstitial is asked for only when no video bid came.
Routine AmazonAdsAdapter::RequestInterAd(std::string adUnitId) {
    if (std::exchange(_isInterRequested, true)) co_return;
    const AmazonSettings& slots = Settings::Instance().Amazon();
    // The id is copied here because the static request below still needs it. A time-out counts as
    // no bid, just as an error does.
    if (co_await Request({AdType::Interstitial,
                          adUnitId,
                          {BidRequest::Kinds::Video, slots.InterVideoSlotId().CurrentPlatformValue(), VideoSize},
                          FullScreenTimeout,
                          "Video"}))
        co_return;
    co_await Request({AdType::Interstitial,
                      std::move(adUnitId),
                      {BidRequest::Kinds::Interstitial, slots.InterStaticSlotId().CurrentPlatformValue()},
                      FullScreenTimeout,
                      "Static"});
}

Task<bool> AmazonAdsAdapter::Request(Bid bid) {
    using enum CustomAdapterRequestAdData::Steps;
    LogInfo("AmazonAdsAdapter: Start {0}{1} request", bid.Type, bid.SubType);
    CustomAdapterRequestAdData step("AppLovin", MarketplaceName, bid.Type);
    if (!bid.SubType.empty()) step.SetSubType(bid.SubType);
    Report(step);

    const double start = Time::Realtime();
    // Shared and on the heap because AwaitAnswer may write to it after this coroutine has timed
    // out and its frame is gone.
    const auto answer = std::make_shared<std::optional<BidAnswer>>();
    // Started and not awaited: awaiting it here would leave the time limit without effect.
    StartRoutine(AwaitAnswer(bid, answer));
    co_await RoutineUtility::WaitWhile(bid.Timeout, [&] { return answer->has_value(); });

    // An empty slot means the time ran out, an AdError means a failure, and anything else is a
    // bid. If nothing has come after 10 for a banner, error is null and the slot empty, so the
    // step ends as Timeout and the method returns false.
    const AdError* error = *answer ? std::get_if<AdError>(&**answer) : nullptr;
    step.Finish(error     ? Fail
                : *answer ? Success
                          : Timeout,
                static_cast<float>(Time::Realtime() - start), error ? *error : AdError{});
    Report(step);
    co_return step.Step() == Success;
}

Routine AmazonAdsAdapter::AwaitAnswer(Bid bid, std::shared_ptr<std::optional<BidAnswer>> answer) {
    // No wait follows the emplace, so the extra parameters are set in the same run that makes the
    // answer visible to Request.
    const BidAnswer& result = answer->emplace(co_await HeaderBidding().Request(bid.Request));
    if (const AdError* error = std::get_if<AdError>(&result)) {
        LogWarning("AmazonAdsAdapter: {0}{1}: Failed to request ad: Code: {2} Message: {3}", bid.Type, bid.SubType,
                   error->Code, error->Message);
        Mediation().SetLocalExtraParameter(bid.AdUnitId, "amazon_ad_error", error->Message);
    } else {
        LogInfo("AmazonAdsAdapter: {0}{1}: Request succeed.", bid.Type, bid.SubType);
        // A failed video request may have left its error on this same ad unit before the static
        // one succeeded, so the error is reset along with storing the bid.
        Mediation().SetLocalExtraParameter(bid.AdUnitId, "amazon_ad_error", std::nullopt);
        Mediation().SetLocalExtraParameter(bid.AdUnitId, "amazon_ad_response", std::get<std::string>(result));
    }
}

} // namespace dravelund::TollwickSDK
