/*
 * Shows interstitial and rewarded ads through the advertising SDK and keeps the state that paces
 * them. Initialize ties two observable flags to the SDK's events, so that others can watch whether
 * an ad is ready. Every finished request, shown or failed, stamps the shared time of the last ad,
 * which ShouldShowInterstitial reads. A paid reward is also reported to analytics, counted for its
 * placement and saved.
 */
#include "services/monetisation/ads/max_ad.h"

#include "app/storage/i_storage_service.h"
#include "app/storage/providers/simple_providers.h"
#include "engine/content/fields.h"
#include "services/monetisation/analytics/events/app_events.h"
#include "services/monetisation/analytics/i_analytics_service.h"
#include "services/monetisation/sdk/tollwick_advertising.h"

namespace dravelund {

using namespace TollwickSDK;

void AdPacing::Describe(Fields& fields) {
    fields("afterLaunch", AfterLaunch);
    fields("afterAnyAd", AfterAnyAd);
}

MaxAd::MaxAd(IStorageService& storageService, IAnalyticsService& analyticsService, const AdPacing& pacing)
    : _storageService(storageService), _analyticsService(analyticsService), _pacing(pacing) {}

void MaxAd::Initialize() {
    const auto follow = [this](AdType followed, Observable<bool>& isReady) {
        const auto setTo = [&](bool value) {
            // The events arrive for both kinds of ad, so each handler filters by type. It outlives
            // this call, which is why the type and the value are copied; the flag is a member of
            // this object and can be held by reference.
            return [&isReady, followed, value](AdType type) {
                if (type == followed) isReady.SetValue(value);
            };
        };
        TollwickAdvertising::On().OnAdLoaded.Subscribe(this, setTo(true));
        TollwickAdvertising::On().OnAdClosed.Subscribe(this, setTo(false));
        TollwickAdvertising::On().OnAdShowFailed.Subscribe(this, setTo(false));
        // Read after subscribing, so an ad that was loaded before Initialize still sets the flag.
        isReady.SetValue(Mediation().IsReady(Settings::Instance().AppLovin.AdUnitId(followed)));
    };
    follow(AdType::RewardedVideo, _isRewardedAdReady);
    follow(AdType::Interstitial, _isInterstitialReady);
}

bool MaxAd::ShouldShowInterstitial() const {
    const DateTime now = DateTime::UtcNow();
    // Both comparisons are strict: with a pause of 60 seconds, an ad that finished exactly 60
    // seconds ago still blocks the next one.
    return now - _lastAdTime > _pacing.AfterAnyAd && now > _minTimeForInter && !IsDisplayingRewardedAd();
}

int MaxAd::GetRewardNeededNum(const std::string& placement) const {
    // The number of the next reward at this placement: 1 when none has been paid, 3 after two.
    // Asking doesn't add an entry for an unknown placement.
    return 1 + (_paidRewards.contains(placement) ? _paidRewards.at(placement) : 0);
}

void MaxAd::ShowInterstitial(Callback displayed, Callback failed, const std::string& placement) {
    TollwickAdvertising::ShowInterstitialVideo(placement, [=, self = Ref(this)](AdActionResultType result) {
        // Set on failure as well, so a failed attempt also starts the pause before the next
        // interstitial.
        self->_lastAdTime = DateTime::UtcNow();
        const bool wasShown = result == AdActionResultType::Success;
        if (wasShown) self->_analyticsService.SendEvent(InterstitialAdEvent(placement));
        if (const Callback& callback = wasShown ? displayed : failed) callback();
    });
}

void MaxAd::ShowReward(Callback displayed, Callback failed, const std::string& placement) {
    // Raised before the SDK is called and lowered once in the result handler, whatever the result,
    // so that the two stay in balance.
    ++_openRewardRequests;
    TollwickAdvertising::ShowRewardVideo(placement, [=, self = Ref(this)](AdActionResultType result) {
        self->_lastAdTime = DateTime::UtcNow();
        --self->_openRewardRequests;
        const bool pays = result == AdActionResultType::Success;
        if (const Callback& callback = pays ? displayed : failed) callback();
        // Runs after the callback, so GetRewardNeededNum called from within the callback doesn't
        // count this reward yet.
        if (pays) self->RewardShowedHandler(placement);
    });
}

void MaxAd::RewardShowedHandler(const std::string& placement) {
    _analyticsService.SendEvent(RewardedAdEvent(placement));
    AdStorageDataProvider& record = _storageService.AdProvider();
    record.SetRewardSuccessful(record.RewardSuccessful() + 1);
    ++_paidRewards[placement];
    // Saving comes last so that the raised total is included. The count for each placement lives
    // only in this object.
    _storageService.SaveAll();
}

} // namespace dravelund
