#include "commerce/monetisation/ads/max_ad.h"

#include "commerce/monetisation/analytics/events/app_events.h"
#include "commerce/monetisation/analytics/i_analytics_service.h"
#include "commerce/monetisation/sdk/tollwick_advertising.h"
#include "engine/content/fields.h"
#include "shell/storage/i_storage_service.h"
#include "shell/storage/providers/simple_providers.h"

namespace dravelund {

using namespace TollwickSDK;

void AdPacing::Describe(Fields& fields) {
    fields("afterLaunch", AfterLaunch);
    fields("afterAnyAd", AfterAnyAd);
}

namespace {

bool IsHexId(const std::string& id) {
    return id.size() == 16 && std::ranges::all_of(id, [](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

} // namespace

void AdUnitIds::Describe(Fields& fields) {
    fields("rewardId", RewardId);
    fields("interstitialId", InterstitialId);
    fields.Check([this] { return IsHexId(RewardId) && IsHexId(InterstitialId); },
                 "An ad unit id is 16 lowercase hexadecimal digits");
}

MaxAd::MaxAd(IStorageService& storageService, IAnalyticsService& analyticsService, const AdPacing& pacing,
             const AdUnitIds& adUnits)
    : RewardId(adUnits.RewardId),
      InterstitialId(adUnits.InterstitialId),
      _storageService(storageService),
      _analyticsService(analyticsService),
      _pacing(pacing) {}

void MaxAd::Initialize() {
    _isRewardedAdReady.SetValue(Mediation().IsReady(RewardId));
    _isInterstitialReady.SetValue(Mediation().IsReady(InterstitialId));
    TollwickAdvertising::On().OnAdLoaded.Subscribe(this, &MaxAd::AdLoadedHandler);
    TollwickAdvertising::On().OnAdClosed.Subscribe(this, &MaxAd::AdClosedHandler);
    TollwickAdvertising::On().OnAdShowFailed.Subscribe(this, &MaxAd::AdShowFailedHandler);
}

Observable<bool>* MaxAd::ReadyFlagOf(AdType adType) {
    return adType == AdType::RewardedVideo  ? &_isRewardedAdReady
           : adType == AdType::Interstitial ? &_isInterstitialReady
                                            : nullptr;
}

void MaxAd::AdLoadedHandler(AdType adType) {
    if (Observable<bool>* isReady = ReadyFlagOf(adType)) isReady->SetValue(true);
}

void MaxAd::AdClosedHandler(AdType adType) {
    if (Observable<bool>* isReady = ReadyFlagOf(adType)) isReady->SetValue(false);
}

void MaxAd::AdShowFailedHandler(AdType adType) {
    if (Observable<bool>* isReady = ReadyFlagOf(adType)) isReady->SetValue(false);
}

bool MaxAd::ShouldShowInterstitial() const {
    const DateTime now = DateTime::UtcNow();
    return now - _lastAdTime > _pacing.AfterAnyAd && now > _minTimeForInter && !IsDisplayingRewardedAd();
}

int MaxAd::GetRewardNeededNum(const std::string& placement) const {
    return _rewardNeededNumDict.contains(placement) ? _rewardNeededNumDict.at(placement) : 1;
}

void MaxAd::ShowCallbacks::Answer(bool wasShown) const {
    if (const Callback& callback = wasShown ? _displayedCallback : _failedToDisplayCallback) callback();
}

void MaxAd::ShowInterstitial(Callback displayed, Callback failed, const std::string& placement) {
    const ShowCallbacks callbacks(std::move(displayed), std::move(failed));
    TollwickAdvertising::ShowInterstitialVideo(placement, [=, self = Ref(this)](AdActionResultType result) {
        self->_lastAdTime = DateTime::UtcNow();
        const bool wasShown = result == AdActionResultType::Success;
        if (wasShown) self->_analyticsService.SendEvent(InterstitialAdEvent(placement));
        callbacks.Answer(wasShown);
    });
}

void MaxAd::ShowReward(Callback displayed, Callback failed, const std::string& placement) {
    ++_openRewardRequests;
    const ShowCallbacks callbacks(std::move(displayed), std::move(failed));
    TollwickAdvertising::ShowRewardVideo(placement, [=, self = Ref(this)](AdActionResultType result) {
        self->_lastAdTime = DateTime::UtcNow();
        --self->_openRewardRequests;
        const bool pays = result == AdActionResultType::Success;
        callbacks.Answer(pays);
        if (pays) self->RewardShowedHandler(placement);
    });
}

void MaxAd::RewardShowedHandler(const std::string& placement) {
    _analyticsService.SendEvent(RewardedAdEvent(placement));
    AdStorageDataProvider& record = _storageService.AdProvider();
    record.SetRewardSuccessful(record.RewardSuccessful() + 1);
    _rewardNeededNumDict[placement] = GetRewardNeededNum(placement) + 1;
    _storageService.SaveAll();
}

} // namespace dravelund
