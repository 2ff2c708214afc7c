/*
 * Stands between the callers that want ads and the three controllers that show them, one each for
 * banners, interstitials and rewarded videos. The controllers' events come in through Subscribe,
 * go out again to the manager's own listeners, and some of them also make it decide anew whether
 * the banner may be seen. That decision rests on shared state: whether a banner is wanted, which
 * locks are held for each type, and whether a full-screen ad is showing. AdvertisingMediator adds
 * and removes locks from outside, and the installer binds the manager, builds the mediator and
 * only then starts the mediations.
 */
#include "commerce/monetisation/sdk/advertising/advertising_manager.h"

#include "backends/device_profile.h"
#include "commerce/monetisation/sdk/advertising/ad_analytics.h"
#include "commerce/monetisation/sdk/att/att_module.h"
#include "commerce/monetisation/sdk/consent/consent_manager.h"
#include "commerce/monetisation/sdk/core/init_observer.h"
#include "commerce/monetisation/sdk/core/routine_utility.h"
#include "commerce/monetisation/sdk/core/web_presenter.h"
#include "commerce/monetisation/sdk/tollwick_advertising.h"

namespace dravelund::TollwickSDK {

// The controllers are hooked up here and not in Initialize, so their events reach the manager from
// the moment it exists.
AdvertisingManager::AdvertisingManager() {
    Subscribe(_bannerController);
    Subscribe(_interstitialController);
    Subscribe(_rewardedVideoController);
}

template <class Controller>
void AdvertisingManager::Subscribe(Controller& controller) {
    controller.OnAdRespond.Subscribe(this, &AdvertisingManager::OnAdRespond);
    controller.OnAdTryShow.Subscribe(
        this, [this](const IAdActionParams& params) { IAdvertisingManager::OnAdTryShow.Raise(params); });
    controller.OnAdOpened.Subscribe(this, &AdvertisingManager::OnAdOpened);
    controller.OnAdClosed.Subscribe(this, &AdvertisingManager::OnAdClosed);
    controller.OnAdClick.Subscribe(this, [this](const IAdActionParams& params) { OnAdClicked.Raise(params); });
    controller.OnAdsFullyWatch.Subscribe(this,
                                         [this](const IAdActionParams& params) { OnAdsFullyWatch.Raise(params); });
}

// Filters the services, hands the same list to all three controllers, and hooks up each service
// before any of them is started, so that an outcome reported during the start itself is not
// missed.
void AdvertisingManager::Initialize() {
    const ServiceLocator& locator = GetServiceLocator();
    std::vector<IAdvertisingService*> services = locator.ResolveMany<IAdvertisingService>();
    // Dropped before the controllers see the list, so a mediation that does not support this
    // platform is neither asked for ads nor started.
    std::erase_if(services, std::not_fn(&IAdvertisingService::IsSupportedByCurrentPlatform));
    // Has to be resolved before the AddService loop, which reads it to choose whether to report
    // the start to analytics.
    _analyticsAdsService = locator.Resolve<IAnalyticsAdsService>();
    _bannerController.Initialize(services);
    _interstitialController.Initialize(services);
    _rewardedVideoController.Initialize(services);
    for (IAdvertisingService* service : services)
        AddService(*service);
    _advertisingManagerSettings.IsTrackingEnabled = IsTrackingEnabled();
    ServicesInitializer::Initialize({services.begin(), services.end()}, _advertisingManagerSettings.IsTrackingEnabled);
}

void AdvertisingManager::AddService(IAdvertisingService& service) {
    // Later outcomes count too: a success after a failure puts the service in the map, and any
    // other status takes it out. The handler holds the service by reference, so the service has to
    // outlive the subscription.
    service.OnServiceInitialized.Subscribe(this, [this, &service](InitializationStatus status) {
        if (status == InitializationStatus::Success)
            _availableAdvertisingServices[typeid(service)] = &service;
        else
            _availableAdvertisingServices.erase(typeid(service));
    });
    StartupTiming().SubscribeToInitializer(service, ModuleType::Advertising, service.ServiceName());
    LogInfo("AdvertisingManager: {0} Initialization", service.ServiceName());

    if (!_analyticsAdsService) return;
    // Only the first outcome is told: a start that failed and later came good is not told again.
    service.OnServiceInitialized.Subscribe(this, [analytics = _analyticsAdsService, &service,
                                                  told = std::make_shared<bool>(false)](InitializationStatus status) {
        // The flag sits behind a shared pointer so that a lambda that is not mutable can still
        // change it, and so that copies of the lambda share one answer.
        if (std::exchange(*told, true)) return;
        if (status == InitializationStatus::Success) analytics->SendMediationInitSuccess(service.ServiceName());
        if (status == InitializationStatus::Failed) analytics->SendMediationInitFail(service.ServiceName());
    });
}

// With several started mediations this gives the first in the map's type_index order, which is
// neither the order of registration nor of starting.
IAdvertisingService* AdvertisingManager::GetService() const {
    return _availableAdvertisingServices.empty() ? nullptr : _availableAdvertisingServices.begin()->second;
}

// Asks all bound services, including those Initialize drops for this platform, and can be called
// before the start.
std::vector<std::string> AdvertisingManager::ValidateIntegration() const {
    std::vector<std::string> problems;
    for (const IAdvertisingService* service : GetServiceLocator().ResolveMany<IAdvertisingService>()) {
        const std::vector<std::string> found = service->ValidateIntegration();
        if (found.empty()) LogInfo("{0}: the integration is complete", service->ServiceName());
        for (const std::string& problem : found)
            LogWarning("{0}", problem);
        problems.insert(problems.end(), found.begin(), found.end());
    }
    return problems;
}

bool AdvertisingManager::IsFullScreenAdShowing() const {
    return _interstitialController.IsShowing() || _rewardedVideoController.IsShowing();
}

// The controller fills in the entry it would use, which is not needed for a yes or no. The lock
// lookup uses operator[], which is why this method and its two siblings are not const.
bool AdvertisingManager::IsInterstitialAvailable(const std::string& placement) {
    InterstitialController::AdvertisingServiceInfo* entry = nullptr;
    return !IsFullScreenAdShowing() && _lockAdReasons[AdType::Interstitial].empty() &&
           _interstitialController.IsInterstitialAvailable(entry, placement);
}

bool AdvertisingManager::IsRewardedVideoAvailable(const std::string& placement) {
    RewardedVideoController::AdvertisingServiceInfo* entry = nullptr;
    return !IsFullScreenAdShowing() && _lockAdReasons[AdType::RewardedVideo].empty() &&
           _rewardedVideoController.IsRewardedVideoAvailable(entry, placement);
}

bool AdvertisingManager::IsBannerAvailable() {
    BannerController::AdvertisingServiceInfo* entry = nullptr;
    return !IsFullScreenAdShowing() && _lockAdReasons[AdType::Banner].empty() &&
           _bannerController.IsBannerAvailable(entry);
}

// Full-screen ads need a connection at this moment, but the banner does not, so
// UpdateBannerVisibility can keep a banner up while the device is offline.
bool AdvertisingManager::IsAdTypeAvailable(AdType adType, const std::string& placement) {
    switch (adType) {
    case AdType::RewardedVideo: return Device().IsInternetReachable() && IsRewardedVideoAvailable(placement);
    case AdType::Interstitial: return Device().IsInternetReachable() && IsInterstitialAvailable(placement);
    case AdType::Banner: return IsBannerAvailable();
    default: LogError("{0} is not implemented!", adType); return false;
    }
}

std::string AdvertisingManager::GetPlacementForAdType(AdType adType) const {
    switch (adType) {
    case AdType::RewardedVideo: return _rewardedVideoController.Placement();
    case AdType::Interstitial: return _interstitialController.Placement();
    case AdType::Banner: return _bannerController.Placement();
    default: return "";
    }
}

void AdvertisingManager::TryShowAdByModule(AdType adType, const std::string& placement, AdResultCallback callback) {
    if (adType == AdType::Banner) {
        // The wish is recorded before any check, so a banner refused now can still appear later.
        // For example, with a web page open the caller gets NotAvailable, and the UnlockAd that
        // follows the closing of the page shows the banner.
        _isNeedShowBanner = true;
        _bannerController.SetPlacement(placement);
        UpdateBannerVisibility();
    }
    if (!Device().IsInternetReachable()) return Answer(callback, AdActionResultType::NoInternet);
    if (!IsAdTypeAvailable(adType, placement)) return Answer(callback, AdActionResultType::NotAvailable);
    switch (adType) {
    // UpdateBannerVisibility has already shown it above, so the callback is left uncalled.
    case AdType::Banner: return;
    case AdType::Interstitial:
        // Takes the banner down without touching _isNeedShowBanner, so it can return once the
        // full-screen ad has closed or failed to open.
        _bannerController.HideBanner({});
        return _interstitialController.ShowInterstitial(placement, std::move(callback));
    case AdType::RewardedVideo:
        _bannerController.HideBanner({});
        return _rewardedVideoController.ShowVideo(placement, std::move(callback));
    default: LogError("{0} is not implemented!", adType);
    }
}

void AdvertisingManager::TryHideAdByModule(AdType adType, const AdResultCallback& callback) {
    switch (adType) {
    // Clearing the wish first keeps later events, such as a finished load or an unlock, from
    // bringing the banner back.
    case AdType::Banner: _isNeedShowBanner = false; return _bannerController.HideBanner(callback);
    case AdType::Interstitial: return _interstitialController.HideInterstitial(callback);
    case AdType::RewardedVideo: return _rewardedVideoController.HideRewardedVideo(callback);
    default: LogError("{0} is not implemented!", adType);
    }
}

// Reasons are kept as a list with duplicates. If a web page and the consent form both lock the
// banner, the list holds two entries, and closing one leaves the other, so the banner stays
// hidden. Locking a full-screen type stops the next show and does not close an ad already on
// screen.
void AdvertisingManager::LockAd(AdType adType, const std::string& reason) {
    _lockAdReasons[adType].push_back(reason);
    if (adType == AdType::Banner) UpdateBannerVisibility();
}

void AdvertisingManager::UnlockAd(AdType adType, const std::string& reason) {
    std::vector<std::string>& reasons = _lockAdReasons[adType];
    // Removes one matching entry at most, and a reason that was never locked changes nothing.
    if (const auto found = std::ranges::find(reasons, reason); found != reasons.end()) reasons.erase(found);
    if (adType == AdType::Banner) UpdateBannerVisibility();
}

void AdvertisingManager::OnAdRespond(const IAdActionParams& params) {
    // This method hides the event of the same name in the interface, so the base has to be named
    // to reach the event.
    IAdvertisingManager::OnAdRespond.Raise(params);
    if (params.Type() == AdType::Banner && params.Succeeded()) UpdateBannerVisibility();
}

void AdvertisingManager::OnAdOpened(const IAdActionParams& params) {
    IAdvertisingManager::OnAdOpened.Raise(params);
    // A wanted banner comes back when a full-screen ad could not show.
    if (params.Type() != AdType::Banner && !params.Succeeded()) UpdateBannerVisibility();
}

void AdvertisingManager::OnAdClosed(const IAdActionParams& params) {
    IAdvertisingManager::OnAdClosed.Raise(params);
    // Banner events are left out because hiding the banner reports a close of its own, and
    // answering that here would call UpdateBannerVisibility from within itself.
    if (params.Type() != AdType::Banner) UpdateBannerVisibility();
}

// The one place that weighs the wish against the locks and full-screen ads. It keeps no record of
// its last decision, so each call tells the controller again to show or to hide.
void AdvertisingManager::UpdateBannerVisibility() {
    if (_isNeedShowBanner && IsAdTypeAvailable(AdType::Banner, _bannerController.Placement()))
        _bannerController.ShowBanner(_bannerController.Placement());
    else
        _bannerController.HideBanner({});
}

// Either source may be null, in which case it adds no locks.
AdvertisingMediator::AdvertisingMediator(IWebPresenter* webPresenter, IAdvertisingManager& advertisingManager,
                                         IConsentManager* consentManager)
    : _advertisingManager(advertisingManager) {
    if (webPresenter)
        LockWhileCovered(webPresenter->OnShowed, webPresenter->OnClosed, AdvertisingConstants::DisplayWebView);
    if (consentManager)
        LockWhileCovered(consentManager->OnConsentFormShowed, consentManager->OnConsentFormClosed,
                         AdvertisingConstants::DisplayCMP);
}

// The player asks for a rewarded ad, so that one is never locked.
void AdvertisingMediator::LockWhileCovered(Event<>& covered, Event<>& uncovered, const char* reason) {
    for (const AdType type : {AdType::Banner, AdType::Interstitial}) {
        // The lambda copies the pointer and not the text, so the reason has to be a string that
        // lives as long as the subscription, as the constants do.
        covered.Subscribe(this, [=, this] { _advertisingManager.LockAd(type, reason); });
        uncovered.Subscribe(this, [=, this] { _advertisingManager.UnlockAd(type, reason); });
    }
}

bool AdvertisingModuleInstaller::IsModuleNeedToBeInstalled(const Settings& settings) const {
    return settings.Core().IsAdvertisingEnabled() && settings.Advertising().IsAnyAdsEnabled();
}

void AdvertisingModuleInstaller::InstallModule(ServiceLocator& locator) {
    locator.BindSingleton<AdvertisingManager>();
    // Makes the interface resolve to the same singleton as the concrete class, so both names share
    // one set of locks and controllers.
    if (auto* binding = locator.Bind<IAdvertisingManager>())
        binding->FromMethod([&locator] { return locator.Resolve<AdvertisingManager>(); });
}

Routine AdvertisingModuleInstaller::Initialize() {
    ServiceLocator& locator = GetServiceLocator();
    IAdvertisingManager& manager = *locator.Resolve<IAdvertisingManager>();
    TollwickAdvertising::Create(locator, manager);
    // Built before the manager starts, so a web page or consent form that opens during the start
    // already locks the ads.
    _mediator = std::make_unique<AdvertisingMediator>(locator.Resolve<IWebPresenter>(), manager,
                                                      locator.Resolve<IConsentManager>());
    manager.Initialize();
    // A mediation that comes up after the time limit is still registered, since the handlers from
    // AddService stay subscribed.
    co_await RoutineUtility::WaitWhile(Settings::Instance().Advertising().StartTimeout,
                                       [&] { return manager.IsInitialized(); });
}

} // namespace dravelund::TollwickSDK
