#pragma once

#include "commerce/monetisation/ads/i_ads_service.h"
#include "commerce/monetisation/sdk/core/settings.h"
#include "engine/base/date_time.h"
#include "engine/content/asset.h"

namespace dravelund {

class IAnalyticsService;
class IStorageService;

// How often the player may be interrupted.
class AdPacing : public Asset {
public:
    void Describe(Fields& fields) override;

    TimeSpan AfterLaunch;
    TimeSpan AfterAnyAd; // Even one that failed or was skipped.
};

// The mediation's ad units, which the game asks whether an ad is loaded before the SDK has said so.
class AdUnitIds : public Asset {
public:
    void Describe(Fields& fields) override;

    std::string RewardId, InterstitialId;
};

// The game's ads, over the publisher's SDK. A rewarded ad that pays is reported, counted and saved.
class MaxAd : public IAdsService, public Owner {
public:
    MaxAd(IStorageService& storageService, IAnalyticsService& analyticsService, const AdPacing& pacing,
          const AdUnitIds& adUnits);

    void Initialize() override;

    const Observable<bool>& IsInterstitialReady() const override { return _isInterstitialReady; }
    const Observable<bool>& IsRewardedAdReady() const override { return _isRewardedAdReady; }
    bool ShouldShowInterstitial() const override;
    bool IsDisplayingRewardedAd() const override { return _openRewardRequests > 0; }
    std::string MediationName() const override { return "AppLovin"; }
    int GetRewardNeededNum(const std::string& placement) const override;

    void ShowInterstitial(Callback displayed, Callback failed, const std::string& placement) override;
    void ShowReward(Callback displayed, Callback failed, const std::string& placement) override;

    const std::string RewardId, InterstitialId;

private:
    // One show request's callbacks. Its result runs these, whatever was asked for meanwhile: a late answer must
    // not pay the reward of a later request.
    class ShowCallbacks {
    public:
        ShowCallbacks(Callback displayed, Callback failed)
            : _displayedCallback(std::move(displayed)), _failedToDisplayCallback(std::move(failed)) {}

        // Either may be absent.
        void Answer(bool wasShown) const;

    private:
        Callback _displayedCallback, _failedToDisplayCallback;
    };

    void AdLoadedHandler(TollwickSDK::AdType adType);
    void AdClosedHandler(TollwickSDK::AdType adType);
    void AdShowFailedHandler(TollwickSDK::AdType adType);
    // Null for a type that the game does not show.
    Observable<bool>* ReadyFlagOf(TollwickSDK::AdType adType);
    void RewardShowedHandler(const std::string& placement);

    IStorageService& _storageService;
    IAnalyticsService& _analyticsService;
    const AdPacing& _pacing;
    Observable<bool> _isInterstitialReady, _isRewardedAdReady;
    DateTime _lastAdTime = DateTime::UtcNow();
    const DateTime _minTimeForInter = _lastAdTime + _pacing.AfterLaunch;
    int _openRewardRequests = 0;
    std::map<std::string, int> _rewardNeededNumDict; // By placement, since the launch.
};

} // namespace dravelund
