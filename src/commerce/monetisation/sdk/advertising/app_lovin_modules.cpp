#include "commerce/monetisation/sdk/advertising/app_lovin_modules.h"

#include "commerce/monetisation/sdk/advertising/amazon_ads_adapter.h"
#include "engine/base/time.h"

namespace dravelund::TollwickSDK {

namespace {

using enum AdActionResultType;

// A stage of one of this mediation's ads, filled from what the library says of the ad.
class AppLovinAdActionParams : public AbstractAdActionParams {
public:
    explicit AppLovinAdActionParams(AdAction action, AdActionResultType result = Unknown)
        : AbstractAdActionParams(action, result) {}

    // Where it was shown, who served it, in what format and for how much, and from which country.
    AppLovinAdActionParams& SetBaseParameters(const AdInfo& ad) {
        SetPlacement(ad.Placement);
        SetAdNetworkName(ad.NetworkName);
        SetAdFormatName(ad.Format);
        SetCreativeId(ad.CreativeId);
        SetRevenue(ad.Revenue);
        SetCountryCode(Mediation().CountryCode());
        return *this;
    }
    AppLovinAdActionParams& SetImpressionParameters(const AdInfo& ad) {
        SetImpressionParameter("adUnitId", ad.AdUnitId);
        SetImpressionParameter("adFormat", ad.Format);
        SetImpressionParameter("networkName", ad.NetworkName);
        SetImpressionParameter("placement", ad.Placement);
        SetImpressionParameter("revenue", ad.Revenue);
        SetImpressionParameter("countryCode", Mediation().CountryCode());
        SetImpressionParameter("networkPlacement", ad.NetworkPlacement);
        return *this;
    }
    AppLovinAdActionParams& SetLibraryError(const AdError& error) {
        SetError(error.Code, error.Message);
        return *this;
    }
};

AppLovinAdActionParams BaseParameters(AdAction action, AdActionResultType result, const AdInfo& ad) {
    return AppLovinAdActionParams(action, result).SetBaseParameters(ad);
}

AppLovinAdActionParams ImpressionParameters(const AdInfo& ad) {
    return AppLovinAdActionParams(AdAction::Impression, Unknown).SetBaseParameters(ad).SetImpressionParameters(ad);
}

class AppLovinModule : public EventAdsImplementor {
public:
    AppLovinModule(AdType type, const std::string& serviceName, AmazonAdsAdapter& bidder)
        : EventAdsImplementor(type, serviceName), _bidder(bidder) {}

protected:
    virtual void AskLibrary() = 0;

    void Load() {
        if (!_loading.IsRunning()) _loading = StartRoutine(BidAndLoad());
    }

    const AppLovinSdkSettings& _settings = Settings::Instance().AppLovin;
    const std::string _adUnitId = _settings.AdUnitId(Type());
    bool _isLoaded = false;

private:
    Routine BidAndLoad() {
        _isLoaded = false;
        co_await _bidder.RequestAd(Type(), _adUnitId);
        Report(AppLovinAdActionParams(AdAction::Requested));
        AskLibrary();
    }

    AmazonAdsAdapter& _bidder;
    RoutineHandle _loading;
};

// Interstitials and rewarded videos. There is always an ad loaded, a load running or a reload waiting.
class AppLovinFullScreenModule : public AppLovinModule {
public:
    using AppLovinModule::AppLovinModule;

    void Initialize() override {
        AdCallbacks& on = Mediation().Callbacks(_format);
        on.Loaded.Subscribe(this, &AppLovinFullScreenModule::OnLoaded);
        on.LoadFailed.Subscribe(this, &AppLovinFullScreenModule::OnLoadFailed);
        on.DisplayFailed.Subscribe(this, &AppLovinFullScreenModule::OnDisplayFailed);
        on.RevenuePaid.Subscribe(this, [this](const AdInfo& ad) { Report(ImpressionParameters(ad)); });
        Relay(on.Displayed, AdAction::Opened, Success);
        Relay(on.Clicked, AdAction::Click);
        // Closing an interstitial counts as having watched it.
        Relay(_format == AdFormat::Rewarded ? on.RewardReceived : on.Hidden, AdAction::FullyWatch);
        Relay(on.Hidden, AdAction::Closed);
        OnAction.Subscribe(this, [this](const IAdActionParams& params) {
            if (params.Action() == AdAction::Closed) Load();
        });
        Load();
    }

    bool IsAvailable() const override { return _isLoaded && Mediation().IsReady(_adUnitId); }

    void Show(const std::string& placement) override {
        AppLovinAdActionParams tryShow(AdAction::TryShow);
        tryShow.SetPlacement(placement);
        Report(std::move(tryShow));
        Mediation().Show(_format, _adUnitId, placement);
    }

private:
    static constexpr int MaxBackOffPower = 6;

    void AskLibrary() override { Mediation().Load(_format, _adUnitId); }

    void Relay(Event<const AdInfo&>& callback, AdAction action, AdActionResultType result = Unknown) {
        callback.Subscribe(this, [=, this](const AdInfo& ad) { Report(BaseParameters(action, result, ad)); });
    }

    void OnLoaded(const AdInfo& ad) {
        _isLoaded = true;
        _retryAttempt = 0;
        Report(BaseParameters(AdAction::Respond, Success, ad));
    }

    void OnLoadFailed(const AdError& error) {
        _isLoaded = false;
        _retryAttempt = std::min(_retryAttempt + 1, MaxBackOffPower);
        _reload.Stop();
        _reload = StartRoutine(LoadAfter(1 << _retryAttempt));
        Report(AppLovinAdActionParams(AdAction::Respond, AdActionResultType::Error).SetLibraryError(error));
    }

    void OnDisplayFailed(const AdInfo& ad, const AdError& error) {
        Report(BaseParameters(AdAction::Opened, AdActionResultType::Error, ad).SetLibraryError(error));
        Load();
    }

    Routine LoadAfter(int seconds) {
        co_await WaitForSeconds(static_cast<float>(seconds));
        Load();
    }

    const AdFormat _format = Type() == AdType::RewardedVideo ? AdFormat::Rewarded : AdFormat::Interstitial;
    int _retryAttempt = 0;
    RoutineHandle _reload;
};

class AppLovinInterstitialModuleImplementor final : public AppLovinFullScreenModule {
public:
    using AppLovinFullScreenModule::AppLovinFullScreenModule;
};

// Its close waits a little for the reward, which the library may send just after.
class AppLovinRewardedVideoModuleImplementor final : public AppLovinFullScreenModule {
public:
    using AppLovinFullScreenModule::AppLovinFullScreenModule;
};

// It loads when it is first shown, and the library refreshes it from then on.
class AppLovinBannerModuleImplementor : public AppLovinModule {
public:
    using AppLovinModule::AppLovinModule;

    void Initialize() override {
        AdCallbacks& on = Mediation().Callbacks(AdFormat::Banner);
        on.Loaded.Subscribe(this, &AppLovinBannerModuleImplementor::OnLoaded);
        on.LoadFailed.Subscribe(this, [this](const AdError& error) {
            Report(AppLovinAdActionParams(AdAction::Respond, AdActionResultType::Error).SetLibraryError(error));
        });
        on.Clicked.Subscribe(this, [this](const AdInfo& ad) { Report(BaseParameters(AdAction::Click, Success, ad)); });
        on.RevenuePaid.Subscribe(this, [this](const AdInfo& ad) { StartRoutine(ReportImpression(ad)); });
    }

    bool IsAvailable() const override { return true; }

    void Show(const std::string& placement) override {
        _placement = placement;
        _isWanted = true;
        if (!_isLoaded) Load();
        AppLovinAdActionParams tryShow(AdAction::TryShow);
        tryShow.SetPlacement(placement);
        Report(std::move(tryShow));
        Mediation().SetBannerVisible(_adUnitId, true);
        Mediation().SetBannerPlacement(_adUnitId, placement);
        ReportShown();
    }

    void Hide() override {
        _isWanted = _isShown = false;
        Mediation().SetBannerVisible(_adUnitId, false);
        AppLovinAdActionParams closed(AdAction::Closed, Success);
        closed.SetPlacement(_placement);
        Report(std::move(closed));
    }

private:
    // An impression is held back this long after a load, so that it follows the report of the showing.
    static constexpr double ImpressionMaxWaitingThreshold = 0.5;

    void AskLibrary() override {
        Mediation().CreateBanner(_adUnitId, _settings.AppLovinBannerPosition, _settings.BannerBackgroundColor);
        Mediation().SetBannerPlacement(_adUnitId, _placement);
    }

    void OnLoaded(const AdInfo& ad) {
        _isLoaded = true;
        _bannerAdNetworkName = ad.NetworkName;
        _loadedAt = Time::Realtime();
        Report(BaseParameters(AdAction::Respond, Success, ad));
        ReportShown();
    }

    void ReportShown() {
        if (!_isWanted || !_isLoaded || std::exchange(_isShown, true)) return;
        AppLovinAdActionParams opened(AdAction::Opened, Success);
        opened.SetPlacement(_placement);
        opened.SetAdNetworkName(_bannerAdNetworkName);
        Report(std::move(opened));
    }

    Routine ReportImpression(AdInfo ad) {
        co_await WaitForSecondsRealtime(_loadedAt + ImpressionMaxWaitingThreshold - Time::Realtime());
        Report(ImpressionParameters(ad));
    }

    std::string _placement, _bannerAdNetworkName;
    double _loadedAt = 0;
    bool _isWanted = false, _isShown = false;
};

} // namespace

std::unique_ptr<EventAdsImplementor> MakeAppLovinModule(AdType adType, const std::string& serviceName,
                                                        AmazonAdsAdapter& bidder) {
    switch (adType) {
    case AdType::Banner: return std::make_unique<AppLovinBannerModuleImplementor>(adType, serviceName, bidder);
    case AdType::Interstitial:
        return std::make_unique<AppLovinInterstitialModuleImplementor>(adType, serviceName, bidder);
    case AdType::RewardedVideo:
        return std::make_unique<AppLovinRewardedVideoModuleImplementor>(adType, serviceName, bidder);
    default: throw engine::Error("AppLovin has no module for {0}", adType);
    }
}

} // namespace dravelund::TollwickSDK
