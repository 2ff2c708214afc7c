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

AdvertisingManager::AdvertisingManager() {
    for (const AdType type : AdTypes)
        _controllers.try_emplace(type, type).first->second.OnAction.Subscribe(this, &AdvertisingManager::HandleAction);
}

void AdvertisingManager::Initialize() {
    const ServiceLocator& locator = GetServiceLocator();
    if (auto* web = locator.Resolve<IWebPresenter>())
        LockWhileCovered(web->OnShowed, web->OnClosed, AdvertisingConstants::DisplayWebView);
    if (auto* consent = locator.Resolve<IConsentManager>())
        LockWhileCovered(consent->OnConsentFormShowed, consent->OnConsentFormClosed, AdvertisingConstants::DisplayCMP);

    std::vector<IAdvertisingService*> services = locator.ResolveMany<IAdvertisingService>();
    std::erase_if(services, std::not_fn(&IAdvertisingService::IsSupportedByCurrentPlatform));
    for (IAdvertisingService* service : services)
        AddService(*service);
    ServicesInitializer::Initialize({services.begin(), services.end()}, IsTrackingEnabled());
}

void AdvertisingManager::AddService(IAdvertisingService& service) {
    for (auto& [type, controller] : _controllers)
        controller.AddService(service);
    StartupTiming().SubscribeToInitializer(service, ModuleType::Advertising);
    LogInfo("AdvertisingManager: {0} Initialization", service.ServiceName());

    auto* analytics = GetServiceLocator().Resolve<IAnalyticsAdsService>();
    if (!analytics) return;
    // Only the first outcome is told: a start that failed and later came good is not told again.
    service.OnServiceInitialized.Subscribe(
        this, [analytics, &service, told = std::make_shared<bool>(false)](InitializationStatus status) {
            if (std::exchange(*told, true)) return;
            if (status == InitializationStatus::Success) analytics->SendMediationInitSuccess(service.ServiceName());
            if (status == InitializationStatus::Failed) analytics->SendMediationInitFail(service.ServiceName());
        });
}

// The player asks for a rewarded ad, so that one is never locked.
void AdvertisingManager::LockWhileCovered(Event<>& covered, Event<>& uncovered, const char* reason) {
    for (const AdType type : {AdType::Banner, AdType::Interstitial}) {
        covered.Subscribe(this, [=, this] { LockAd(type, reason); });
        uncovered.Subscribe(this, [=, this] { UnlockAd(type, reason); });
    }
}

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

AdvertisingController* AdvertisingManager::ControllerOf(AdType adType) {
    if (_controllers.contains(adType)) return &_controllers.at(adType);
    LogError("{0} is not implemented!", adType);
    return nullptr;
}

bool AdvertisingManager::IsFullScreenAdShowing() const {
    return _controllers.at(AdType::Interstitial).IsShowing() || _controllers.at(AdType::RewardedVideo).IsShowing();
}

bool AdvertisingManager::IsAdTypeAvailable(AdType adType, const std::string& placement) {
    AdvertisingController* controller = ControllerOf(adType);
    if (!controller || (adType != AdType::Banner && !Device().IsInternetReachable())) return false;
    return !IsFullScreenAdShowing() && _lockAdReasons[adType].empty() && controller->IsAvailable(placement);
}

std::string AdvertisingManager::GetPlacementForAdType(AdType adType) const {
    return _controllers.contains(adType) ? _controllers.at(adType).Placement() : "";
}

void AdvertisingManager::TryShowAdByModule(AdType adType, const std::string& placement, AdResultCallback callback) {
    if (adType == AdType::Banner) {
        _isNeedShowBanner = true;
        _controllers.at(AdType::Banner).SetPlacement(placement);
        UpdateBannerVisibility();
    }
    if (!Device().IsInternetReachable()) return Answer(callback, AdActionResultType::NoInternet);
    if (!IsAdTypeAvailable(adType, placement)) return Answer(callback, AdActionResultType::NotAvailable);
    if (adType == AdType::Banner) return;
    _controllers.at(AdType::Banner).Hide({});
    _controllers.at(adType).Show(placement, std::move(callback));
}

void AdvertisingManager::TryHideAdByModule(AdType adType, const AdResultCallback& callback) {
    if (adType == AdType::Banner) _isNeedShowBanner = false;
    if (AdvertisingController* controller = ControllerOf(adType)) controller->Hide(callback);
}

void AdvertisingManager::LockAd(AdType adType, const std::string& reason) {
    _lockAdReasons[adType].insert(reason);
    if (adType == AdType::Banner) UpdateBannerVisibility();
}

void AdvertisingManager::UnlockAd(AdType adType, const std::string& reason) {
    _lockAdReasons[adType].extract(reason);
    if (adType == AdType::Banner) UpdateBannerVisibility();
}

void AdvertisingManager::HandleAction(const AdActionParams& params) {
    // Requests, needs and impressions go to analytics only.
    switch (params.Action) {
    case AdAction::Respond: OnAdRespond.Raise(params); break;
    case AdAction::TryShow: OnAdTryShow.Raise(params); break;
    case AdAction::Opened: OnAdOpened.Raise(params); break;
    case AdAction::Closed: OnAdClosed.Raise(params); break;
    case AdAction::Click: OnAdClicked.Raise(params); break;
    case AdAction::FullyWatch: OnAdsFullyWatch.Raise(params); break;
    default: break;
    }
    const bool isBanner = params.Type == AdType::Banner;
    const bool isOver = params.Action == AdAction::Closed || (params.Action == AdAction::Opened && !params.Succeeded());
    if (isBanner ? params.Action == AdAction::Respond && params.Succeeded() : isOver) UpdateBannerVisibility();
}

void AdvertisingManager::UpdateBannerVisibility() {
    AdvertisingController& banner = _controllers.at(AdType::Banner);
    const std::string placement = banner.Placement();
    if (_isNeedShowBanner && IsAdTypeAvailable(AdType::Banner, placement))
        banner.Show(placement, {});
    else
        banner.Hide({});
}

bool AdvertisingModuleInstaller::IsModuleNeedToBeInstalled(const Settings& settings) const {
    return settings.Core.IsAdvertisingEnabled() && settings.Advertising.IsAnyAdsEnabled();
}

void AdvertisingModuleInstaller::InstallModule(ServiceLocator& locator) {
    locator.BindSingleton<AdvertisingManager>();
    if (auto* binding = locator.Bind<IAdvertisingManager>())
        binding->FromMethod([&locator] { return locator.Resolve<AdvertisingManager>(); });
}

Routine AdvertisingModuleInstaller::Initialize() {
    IAdvertisingManager& manager = *GetServiceLocator().Resolve<IAdvertisingManager>();
    TollwickAdvertising::Attach(manager);
    manager.Initialize();
    co_await RoutineUtility::WaitWhile(Settings::Instance().Advertising.StartTimeout,
                                       [&] { return manager.IsInitialized(); });
}

} // namespace dravelund::TollwickSDK
