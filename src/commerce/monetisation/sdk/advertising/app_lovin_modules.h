#pragma once

#include "commerce/monetisation/sdk/advertising/app_lovin_service.h"

namespace dravelund::TollwickSDK {

// What the mediation's modules share: the unit, the bids before the first load, and one load at a time.
template <class Base>
class AppLovinAdModule : public Base, public IAdsInitializer {
protected:
    // Keeps the service's bidders for this kind of ad.
    void TakeCustomAdapters() {
        if (this->AdvertisingService) CustomAdapters = this->AdvertisingService->CustomAdapters;
    }
    // Does nothing while a load runs.
    void Load() {
        if (!_loading.IsRunning()) _loading = this->StartRoutine(BidAndLoad());
    }
    // A banner stays available while it loads.
    virtual void SetAvailable(bool /*isAvailable*/) {}
    // Asks the library for the ad, once the bids are in.
    virtual void AskLibrary() = 0;

    const AppLovinSdkSettings& _appLovinSettings = Settings::Instance().AppLovin;
    std::string _adUnitId;
    // Emptied after the first load: bids are asked for once.
    std::vector<AmazonAdsAdapter*> CustomAdapters;

private:
    Routine BidAndLoad() {
        SetAvailable(false);
        // The bidders ask side by side, and the load waits for the last of them.
        std::vector<RoutineHandle> bids;
        for (AmazonAdsAdapter* adapter : CustomAdapters)
            if (!HasRequested(*adapter, this->Type()))
                bids.push_back(this->StartRoutine(adapter->RequestAd(this->Type(), _adUnitId)));
        for (const RoutineHandle& bid : bids)
            co_await bid;
        CustomAdapters.clear();
        this->Invoke_OnAdRequested(this->CreateAdActionParameters(AdActionResultType::Unknown));
        AskLibrary();
    }

    static bool HasRequested(const AmazonAdsAdapter& adapter, AdType type) {
        if (type == AdType::Banner) return adapter.IsBannerRequested();
        if (type == AdType::Interstitial) return adapter.IsInterRequested();
        return type == AdType::RewardedVideo && adapter.IsRewardedRequested();
    }

    RoutineHandle _loading;
};

// Interstitials and rewarded videos. There is always an ad loaded, a load running or a reload waiting.
template <class Base>
class AppLovinFullScreenModule : public AppLovinAdModule<Base> {
public:
    void Initialize() override;

protected:
    // The library's own answer for the unit.
    bool IsReadyInLibrary() const;
    void Show(const std::string& placement);
    // After the library's hidden callback.
    virtual void OnHidden(const AdInfo& ad) = 0;
    AdFormat LibraryFormat() const {
        return this->Type() == AdType::RewardedVideo ? AdFormat::Rewarded : AdFormat::Interstitial;
    }

private:
    static constexpr int MaxBackOffPower = 6;

    void OnLoaded(const AdInfo& ad);
    void OnLoadFailed(const AdError& error);
    void OnDisplayFailed(const AdInfo& ad, const AdError& error);
    void AskLibrary() override;
    Routine LoadAfter(int seconds);

    int _retryAttempt = 0;
    RoutineHandle _reload;
};

class AppLovinInterstitialModuleImplementor final
    : public AppLovinFullScreenModule<GenericInterstitialModule<AppLovinAdvertisingServiceImplementor>> {
public:
    bool IsInterstitialAvailable() const override { return _isInterstitialAvailable && IsReadyInLibrary(); }
    void ShowInterstitial(const std::string& placement) override { Show(placement); }
    void LoadInterstitial() { Load(); }

private:
    void SetIsInterstitialAvailable(bool isAvailable) override { _isInterstitialAvailable = isAvailable; }
    void SetAvailable(bool isAvailable) override { SetIsInterstitialAvailable(isAvailable); }
    // Closing an interstitial counts as having watched it; it reloads from here.
    void OnHidden(const AdInfo& ad) override;

    bool _isInterstitialAvailable = false;
};

class AppLovinRewardedVideoModuleImplementor final
    : public AppLovinFullScreenModule<GenericRewardedVideoModule<AppLovinAdvertisingServiceImplementor>> {
public:
    void Initialize() override;
    bool IsVideoAvailable() const override { return _isRewardedVideoAvailable && IsReadyInLibrary(); }
    void ShowVideo(const std::string& placement) override { Show(placement); }
    void LoadRewardedAd() { Load(); }

private:
    void SetIsVideoAvailable(bool isAvailable) override { _isRewardedVideoAvailable = isAvailable; }
    void SetAvailable(bool isAvailable) override { SetIsVideoAvailable(isAvailable); }
    // The base waits for the reward before it closes; the close reloads.
    void OnHidden(const AdInfo& ad) override;

    bool _isRewardedVideoAvailable = false;
};

// It loads when it is first shown, and the library refreshes it from then on.
class AppLovinBannerModuleImplementor final
    : public AppLovinAdModule<GenericBannerModule<AppLovinAdvertisingServiceImplementor>> {
public:
    void Initialize() override;
    bool IsBannerAvailable() const override { return _isBannerAvailable; }
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;

private:
    void AskLibrary() override;
    void OnLoaded(const AdInfo& ad);

    std::string _bannerAdNetworkName;
    bool _isBannerLoaded = false, _isBannerAvailable = false;
};

} // namespace dravelund::TollwickSDK
