/*
 * Translates the mediation library's callbacks into the SDK's ad events and drives loading for the
 * three types of ad. Interstitials and rewarded videos share AppLovinFullScreenModule, which loads
 * at the start, retries failed loads after growing pauses, and leaves what follows a close to the
 * derived modules. The banner loads on its first show instead, and reports showing and hiding by
 * itself without waiting for the library. AppLovinAdActionParams fills in the details that the
 * events carry.
 */
#include "commerce/monetisation/sdk/advertising/app_lovin_modules.h"

namespace dravelund::TollwickSDK {

namespace {

using enum AdActionResultType;

// A stage of one of this mediation's ads, filled from what the library says of the ad.
class AppLovinAdActionParams : public AbstractAdActionParams {
public:
    // Wraps parameters made by the module so that the setters below can be chained. The chain
    // returns a reference to a temporary, so its result has to be used within the same statement.
    explicit AppLovinAdActionParams(AbstractAdActionParams params) : AbstractAdActionParams(std::move(params)) {}

    // Where it was shown, who served it, in what format and for how much, and from which country.
    AppLovinAdActionParams& SetBaseParameters(const AdInfo& ad) {
        SetPlacement(ad.Placement);
        SetAdNetworkName(ad.NetworkName);
        SetAdFormatName(ad.Format);
        SetCreativeId(ad.CreativeId);
        SetRevenue(ad.Revenue);
        // The country comes from the mediation as a whole, since it is not read from the ad.
        SetCountryCode(Mediation().CountryCode());
        return *this;
    }
    // Adds the named values for revenue events on top of the base ones, so the two setters are
    // called together there.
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

} // namespace

// Subscribes before the first Load, so that its answer cannot be missed. The members inherited
// from Base are reached through this->, because Base is a template parameter and the compiler
// would not look them up there otherwise.
template <class Base>
void AppLovinFullScreenModule<Base>::Initialize() {
    this->TakeCustomAdapters();
    AdCallbacks& on = Mediation().Callbacks(LibraryFormat());
    on.Loaded.Subscribe(this, &AppLovinFullScreenModule::OnLoaded);
    on.LoadFailed.Subscribe(this, &AppLovinFullScreenModule::OnLoadFailed);
    on.Displayed.Subscribe(this, [this](const AdInfo& ad) {
        this->Invoke_OnAdShow(AppLovinAdActionParams(this->CreateAdActionParameters(Success)).SetBaseParameters(ad));
    });
    on.DisplayFailed.Subscribe(this, &AppLovinFullScreenModule::OnDisplayFailed);
    on.Clicked.Subscribe(this, [this](const AdInfo& ad) {
        this->Invoke_OnAdClick(AppLovinAdActionParams(this->CreateAdActionParameters(Unknown)).SetBaseParameters(ad));
    });
    on.RevenuePaid.Subscribe(this, [this](const AdInfo& ad) {
        this->Invoke_OnImpressionDataReceive(AppLovinAdActionParams(this->CreateAdActionParameters(Unknown))
                                                 .SetBaseParameters(ad)
                                                 .SetImpressionParameters(ad));
    });
    // Goes to the derived module, as interstitials and rewarded videos differ in what a close
    // means.
    on.Hidden.Subscribe(this, [this](const AdInfo& ad) { OnHidden(ad); });
    // Has to be set before Load, because the calls to the library name the ad by this id.
    this->_adUnitId = this->_appLovinSettings.AdUnitId(this->Type());
    this->Load();
}

template <class Base>
bool AppLovinFullScreenModule<Base>::IsReadyInLibrary() const {
    return Mediation().IsReady(this->_adUnitId);
}

// Reports only the attempt. Whether the ad opened is told later, by Displayed or by DisplayFailed.
template <class Base>
void AppLovinFullScreenModule<Base>::Show(const std::string& placement) {
    this->SetCachedPlacement(placement);
    this->Invoke_OnAdTryShow(this->CreateAdActionParameters(placement, Unknown));
    Mediation().Show(LibraryFormat(), this->_adUnitId, placement);
}

template <class Base>
void AppLovinFullScreenModule<Base>::AskLibrary() {
    Mediation().Load(LibraryFormat(), this->_adUnitId);
}

template <class Base>
void AppLovinFullScreenModule<Base>::OnLoaded(const AdInfo& ad) {
    this->SetAvailable(true);
    // A good load ends the run of failures, so the next one starts again from the shortest pause.
    _retryAttempt = 0;
    this->Invoke_OnAdRespond(AppLovinAdActionParams(this->CreateAdActionParameters(Success)).SetBaseParameters(ad));
}

template <class Base>
void AppLovinFullScreenModule<Base>::OnLoadFailed(const AdError& error) {
    this->SetAvailable(false);
    // Stops a retry that is still waiting, so that at most one is pending.
    _reload.Stop();
    // The power grows by one with each failure: the first waits 1 << 1 = 2 seconds, the second 4,
    // the third 8, until MaxBackOffPower holds it steady.
    _retryAttempt = std::min(_retryAttempt + 1, MaxBackOffPower);
    _reload = this->StartRoutine(LoadAfter(1 << _retryAttempt));
    this->Invoke_OnAdRespond(AppLovinAdActionParams(this->CreateAdActionParameters(Error)).SetLibraryError(error));
}

// An ad that failed to show is reported as a failed opening, which lets AdvertisingManager bring
// the banner back, and a new one is then loaded without a pause.
template <class Base>
void AppLovinFullScreenModule<Base>::OnDisplayFailed(const AdInfo& ad, const AdError& error) {
    this->Invoke_OnAdShow(
        AppLovinAdActionParams(this->CreateAdActionParameters(Error)).SetBaseParameters(ad).SetLibraryError(error));
    this->Load();
}

template <class Base>
Routine AppLovinFullScreenModule<Base>::LoadAfter(int seconds) {
    co_await WaitForSeconds(static_cast<float>(seconds));
    this->Load();
}

// An interstitial has no reward to wait for, so each close also counts as fully watched, and that
// is reported ahead of the close.
void AppLovinInterstitialModuleImplementor::OnHidden(const AdInfo& ad) {
    Invoke_OnAdFullyWatch(AppLovinAdActionParams(CreateAdActionParameters(Unknown)).SetBaseParameters(ad));
    Invoke_OnAdHide(AppLovinAdActionParams(CreateAdActionParameters(Success)).SetBaseParameters(ad));
    LoadInterstitial();
}

// The full watch is reported only when the library grants the reward, so a video closed early
// gives a close without it.
void AppLovinRewardedVideoModuleImplementor::Initialize() {
    AppLovinFullScreenModule::Initialize();
    Mediation().Callbacks(AdFormat::Rewarded).RewardReceived.Subscribe(this, [this](const AdInfo& ad) {
        Invoke_OnAdFullyWatch(AppLovinAdActionParams(CreateAdActionParameters(Unknown)).SetBaseParameters(ad));
    });
    // The next load hangs on the module's own close event, which is why OnHidden below starts
    // none.
    OnAdClosed.Subscribe(this, [this](const IAdActionParams&) { LoadRewardedAd(); });
}

void AppLovinRewardedVideoModuleImplementor::OnHidden(const AdInfo& ad) {
    Invoke_OnAdHide(AppLovinAdActionParams(CreateAdActionParameters(Unknown)).SetBaseParameters(ad));
}

void AppLovinBannerModuleImplementor::Initialize() {
    TakeCustomAdapters();
    AdCallbacks& on = Mediation().Callbacks(AdFormat::Banner);
    on.Loaded.Subscribe(this, &AppLovinBannerModuleImplementor::OnLoaded);
    on.LoadFailed.Subscribe(this, [this](const AdError& error) {
        Invoke_OnAdRespond(AppLovinAdActionParams(CreateAdActionParameters(Error)).SetLibraryError(error));
    });
    on.Clicked.Subscribe(this, [this](const AdInfo& ad) {
        Invoke_OnAdClick(AppLovinAdActionParams(CreateAdActionParameters(Success)).SetBaseParameters(ad));
    });
    on.RevenuePaid.Subscribe(this, [this](const AdInfo& ad) {
        Invoke_OnImpressionDataReceive(AppLovinAdActionParams(CreateAdActionParameters(Unknown))
                                           .SetBaseParameters(ad)
                                           .SetImpressionParameters(ad));
    });
    _adUnitId = _appLovinSettings.AdUnitId(AdType::Banner);
    // Marked available although nothing has loaded yet, because the load is first asked for in
    // ShowBanner.
    _isBannerAvailable = true;
}

void AppLovinBannerModuleImplementor::ShowBanner(const std::string& placement) {
    BannerModuleImplementor::ShowBanner(placement);
    SetIsBannerReadyToShow(_isBannerLoaded);
    // Comes before the banner is made visible, since AskLibrary is what creates it in the library.
    // Once a load has succeeded, later shows reuse the banner.
    if (!_isBannerLoaded) Load();
    Invoke_OnAdTryShow(CreateAdActionParameters(placement, Unknown));
    Mediation().SetBannerVisible(_adUnitId, true);
    Mediation().SetBannerPlacement(_adUnitId, placement);
    // The opening is reported here at once, as no display callback is subscribed for banners. The
    // network name is the one kept from the latest load.
    AbstractAdActionParams shown = CreateAdActionParameters(placement, Success);
    shown.SetAdNetworkName(_bannerAdNetworkName);
    Invoke_OnAdShow(std::move(shown));
}

// Only turns visibility off. The banner stays created and _isBannerLoaded stays as it was, so
// showing it again needs no new load.
void AppLovinBannerModuleImplementor::HideBanner() {
    BannerModuleImplementor::HideBanner();
    Mediation().SetBannerVisible(_adUnitId, false);
    Invoke_OnAdHide(CreateAdActionParameters(CachedPlacement(), Success));
}

void AppLovinBannerModuleImplementor::AskLibrary() {
    Mediation().CreateBanner(_adUnitId, _appLovinSettings.AppLovinBannerPosition(),
                             _appLovinSettings.BannerBackgroundColor());
    Mediation().SetBannerPlacement(_adUnitId, CachedPlacement());
}

void AppLovinBannerModuleImplementor::OnLoaded(const AdInfo& ad) {
    _bannerAdNetworkName = ad.NetworkName;
    // Set before the event goes out, because AdvertisingManager answers a loaded banner by trying
    // to show it, and ShowBanner would ask for another load if the flag were still false.
    _isBannerLoaded = _isBannerAvailable = true;
    Invoke_OnAdRespond(AppLovinAdActionParams(CreateAdActionParameters(Success)).SetBaseParameters(ad));
}

// The template's methods are defined in this source file, so the two forms in use have to be
// instantiated here. A module with another base needs a line of its own, or it will not link.
template class AppLovinFullScreenModule<GenericInterstitialModule<AppLovinAdvertisingServiceImplementor>>;
template class AppLovinFullScreenModule<GenericRewardedVideoModule<AppLovinAdvertisingServiceImplementor>>;

} // namespace dravelund::TollwickSDK
